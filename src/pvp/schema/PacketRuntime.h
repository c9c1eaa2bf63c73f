#pragma once

#include <google/protobuf/message.h>
#include <google/protobuf/repeated_field.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The parts of the message and builder objects that do not depend on the message type:
// wire conversion, equality, hashing and error reports.
namespace Orvane::Net::Packet::runtime {

// Reads one whole message from `size` bytes into an empty `into`. Unknown fields and
// unknown enumeration values are dropped. On bad input logs an error and returns false;
// `into` is then in an unspecified state and must not be used.
bool Parse(google::protobuf::Message& into, const void* data, std::size_t size);

// The standard wire encoding; empty (with a logged error) only for a message too large to
// encode.
std::vector<std::uint8_t> Serialize(const google::protobuf::Message& message);
int SerializedSize(const google::protobuf::Message& message);

// Field by field with presence; floating-point NaN equals NaN.
bool Equal(const google::protobuf::Message& a, const google::protobuf::Message& b);
// Consistent with Equal.
std::size_t Hash(const google::protobuf::Message& message);
std::string Text(const google::protobuf::Message& message);

void LogArgumentError(const google::protobuf::Descriptor& type, std::string_view role,
                      std::string_view operation, std::string_view argument);
void LogRangeError(const google::protobuf::Descriptor& type, std::string_view role,
                   std::string_view operation, int index, int size);

inline bool InRange(int index, int size) {
    return index >= 0 && index < size;
}

template <class E>
std::vector<E> EnumList(const google::protobuf::RepeatedField<int>& list) {
    std::vector<E> values;
    values.reserve(static_cast<std::size_t>(list.size()));
    for (int value : list) values.push_back(static_cast<E>(value));
    return values;
}

}  // namespace Orvane::Net::Packet::runtime
