#pragma once

// Static count of the live objects of T; spawn gates and turn steps read it.
template <class T>
class ActiveCount {
public:
    static inline int m_Count = 0;

    ActiveCount() { ++m_Count; }
    ~ActiveCount() { --m_Count; }
    ActiveCount(const ActiveCount&) = delete;
    ActiveCount& operator=(const ActiveCount&) = delete;
};
