#pragma once

#include <google/protobuf/repeated_field.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pvp/schema/PacketRuntime.h"

namespace Orvane::Net::Packet {

// The named field accessors (HasN, N, SetN, ...) of each schema type; the generated
// MOrvaneAccessors.h specialises both for every message of the schema.
template <class T, class Self>
class MessageFields;
template <class T, class Self>
class BuilderFields;

template <class T>
class Builder;
template <class T>
class Message;

// Reads of repeated fields, shared by Message and Builder. Self wraps one payload element
// with Part(const P&) and names itself in range errors with kReader.
template <class T, class Self>
class RepeatedReads {
protected:
    template <class P>
    Message<P> PartAt(std::string_view operation, const google::protobuf::RepeatedPtrField<P>& list,
                      int index) const {
        if (!CheckIndex(operation, index, list.size())) return Message<P>::DefaultInstance();
        return self().Part(list.Get(index));
    }

    template <class P>
    std::vector<Message<P>> Parts(const google::protobuf::RepeatedPtrField<P>& list) const {
        std::vector<Message<P>> parts;
        parts.reserve(static_cast<std::size_t>(list.size()));
        for (const P& part : list) parts.push_back(self().Part(part));
        return parts;
    }

    template <class E>
    E EnumAt(std::string_view operation, const google::protobuf::RepeatedField<int>& list,
             int index, E fallback) const {
        if (!CheckIndex(operation, index, list.size())) return fallback;
        return static_cast<E>(list.Get(index));
    }

    bool CheckIndex(std::string_view operation, int index, int size) const {
        if (runtime::InRange(index, size)) return true;
        runtime::LogRangeError(*T::descriptor(), Self::kReader, operation, index, size);
        return false;
    }

private:
    const Self& self() const { return static_cast<const Self&>(*this); }
};

// A built message over the generated wire class T: an immutable handle that copies share.
// A default-constructed handle holds no message; it stands for a missing value, tests
// false, and reads like the default instance.
template <class T>
class Message : public MessageFields<T, Message<T>>, public RepeatedReads<T, Message<T>> {
public:
    Message() = default;

    // Every field absent; the same object for every caller.
    static Message DefaultInstance() { return Message(DefaultPointer()); }
    static Builder<T> CreateBuilder() { return Builder<T>(); }
    static Builder<T> CreateBuilder(const Message& prototype) { return Builder<T>(prototype); }

    // An empty handle, with a logged error, when the bytes are not one whole message.
    [[nodiscard]] static Message ParseFrom(std::span<const std::uint8_t> bytes) {
        return Parse(bytes.data(), bytes.size());
    }
    [[nodiscard]] static Message ParseFrom(std::string_view bytes) {
        return Parse(bytes.data(), bytes.size());
    }

    explicit operator bool() const { return message_ != nullptr; }
    const T& Proto() const { return message_ ? *message_ : T::default_instance(); }

    Builder<T> ToBuilder() const { return Builder<T>(*this); }
    Builder<T> CreateBuilderForType() const { return Builder<T>(); }
    Message DefaultInstanceForType() const { return DefaultInstance(); }
    bool IsInitialized() const { return Proto().IsInitialized(); }

    int SerializedSize() const { return runtime::SerializedSize(Proto()); }
    std::vector<std::uint8_t> ToByteArray() const { return runtime::Serialize(Proto()); }
    std::string ToString() const { return runtime::Text(Proto()); }

    bool Equals(const Message& other) const {
        if (!message_ || !other.message_) return !message_ && !other.message_;
        return runtime::Equal(*message_, *other.message_);
    }
    std::size_t GetHashCode() const { return message_ ? runtime::Hash(*message_) : 0; }
    friend bool operator==(const Message& a, const Message& b) { return a.Equals(b); }

private:
    template <class U>
    friend class Message;
    template <class U>
    friend class Builder;
    friend class MessageFields<T, Message<T>>;
    friend class RepeatedReads<T, Message<T>>;
    static constexpr std::string_view kReader = "";

    explicit Message(std::shared_ptr<const T> message) : message_(std::move(message)) {}

    // The generated default instance is a static object: share it without owning it.
    static std::shared_ptr<const T> DefaultPointer() noexcept {
        return std::shared_ptr<const T>(std::shared_ptr<const T>(), &T::default_instance());
    }

    static Message Parse(const void* data, std::size_t size) {
        auto parsed = std::make_shared<T>();
        if (!runtime::Parse(*parsed, data, size)) return Message();
        return Message(std::move(parsed));
    }

    // A payload inside this message, kept alive by it.
    template <class P>
    Message<P> Part(const P& part) const {
        return Message<P>(std::shared_ptr<const P>(message_, &part));
    }

    std::shared_ptr<const T> message_;
};

// Builds messages of type T. A builder shares a message (read-only) until its first
// change, which copies it; building hands out the message and shares it again, so a built
// message never changes. Bad arguments (a missing message, an undefined enumeration value,
// an index outside a list) are logged as errors and leave the builder as it was.
template <class T>
class Builder : public BuilderFields<T, Builder<T>>, public RepeatedReads<T, Builder<T>> {
public:
    Builder() : shared_(Message<T>::DefaultPointer()) {}
    explicit Builder(const Message<T>& prototype)
        : shared_(prototype ? prototype.message_ : Message<T>::DefaultPointer()) {}

    // Copying would let two builders change one message; Clone copies explicitly.
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;
    Builder(Builder&& other) noexcept
        : shared_(std::exchange(other.shared_, Message<T>::DefaultPointer())),
          owned_(std::move(other.owned_)) {}
    Builder& operator=(Builder&& other) noexcept {
        if (this != &other) {
            shared_ = std::exchange(other.shared_, Message<T>::DefaultPointer());
            owned_ = std::move(other.owned_);
        }
        return *this;
    }

    // No field of the schema is required, so building never fails.
    [[nodiscard]] Message<T> Build() { return BuildPartial(); }
    [[nodiscard]] Message<T> BuildPartial() {
        if (owned_) shared_ = std::move(owned_);
        return Message<T>(shared_);
    }

    Builder& Clear() {
        owned_.reset();
        shared_ = Message<T>::DefaultPointer();
        return *this;
    }

    [[nodiscard]] Builder Clone() const {
        Builder copy;
        if (owned_) {
            copy.owned_ = std::make_shared<T>(*owned_);
            copy.shared_.reset();
        } else {
            copy.shared_ = shared_;
        }
        return copy;
    }

    // Present single fields of `other` replace, its payloads merge, its lists append.
    Builder& MergeFrom(const Message<T>& other) {
        if (!other) return ArgumentError("MergeFrom", "other");
        if (&other.Proto() == &T::default_instance()) return *this;
        Mutable().MergeFrom(other.Proto());
        return *this;
    }

    const T& MessageBeingBuilt() { return Mutable(); }
    bool IsInitialized() const { return Read().IsInitialized(); }
    Message<T> DefaultInstanceForType() const { return Message<T>::DefaultInstance(); }

private:
    friend class BuilderFields<T, Builder<T>>;
    friend class RepeatedReads<T, Builder<T>>;
    static constexpr std::string_view kReader = "Builder";

    const T& Read() const { return owned_ ? *owned_ : *shared_; }

    T& Mutable() {
        if (!owned_) {
            owned_ = std::make_shared<T>(*shared_);
            shared_.reset();
        }
        return *owned_;
    }

    Builder& ArgumentError(std::string_view operation, std::string_view argument) {
        runtime::LogArgumentError(*T::descriptor(), "Builder", operation, argument);
        return *this;
    }

    // A payload read from the builder. An owned message may still change, so the reader
    // gets its own copy; a shared one is immutable and is shared.
    template <class P>
    Message<P> Part(const P& part) const {
        if (owned_) return Message<P>(std::make_shared<const P>(part));
        return Message<P>(std::shared_ptr<const P>(shared_, &part));
    }

    // `field` maps the owned message to the payload field's mutable object.
    template <class P, class Field>
    Builder& SetPart(std::string_view operation, const Message<P>& value, Field field) {
        if (!value) return ArgumentError(operation, "value");
        field(Mutable())->CopyFrom(value.Proto());
        return *this;
    }

    template <class P, class Field>
    Builder& MergePart(std::string_view operation, const Message<P>& value, Field field) {
        if (!value) return ArgumentError(operation, "value");
        field(Mutable())->MergeFrom(value.Proto());
        return *this;
    }

    // `list` maps the owned message to the repeated field's mutable container.
    template <class P, class List>
    Builder& SetPartAt(std::string_view operation, int index, int size, const Message<P>& value,
                       List list) {
        if (!this->CheckIndex(operation, index, size)) return *this;
        if (!value) return ArgumentError(operation, "value");
        list(Mutable())->Mutable(index)->CopyFrom(value.Proto());
        return *this;
    }

    template <class P, class List>
    Builder& AddPart(std::string_view operation, const Message<P>& value, List list) {
        if (!value) return ArgumentError(operation, "value");
        list(Mutable())->Add()->CopyFrom(value.Proto());
        return *this;
    }

    // All or nothing: one missing element leaves the list as it was.
    template <class Range, class List>
    Builder& AddPartRange(std::string_view operation, const Range& values, List list) {
        for (const auto& value : values) {
            if (!value) return ArgumentError(operation, "values");
        }
        auto* target = list(Mutable());
        for (const auto& value : values) target->Add()->CopyFrom(value.Proto());
        return *this;
    }

    template <class E, class List>
    Builder& SetEnumAt(std::string_view operation, int index, int size, E value, bool valid,
                       List list) {
        if (!this->CheckIndex(operation, index, size)) return *this;
        if (!valid) return ArgumentError(operation, "value");
        list(Mutable())->Set(index, value);
        return *this;
    }

    template <class E, class List>
    Builder& AddEnum(std::string_view operation, E value, bool valid, List list) {
        if (!valid) return ArgumentError(operation, "value");
        list(Mutable())->Add(value);
        return *this;
    }

    template <class Range, class List>
    Builder& AddEnumRange(std::string_view operation, const Range& values, bool (*valid)(int),
                          List list) {
        for (const auto& value : values) {
            if (!valid(value)) return ArgumentError(operation, "values");
        }
        auto* target = list(Mutable());
        for (const auto& value : values) target->Add(value);
        return *this;
    }

    // Exactly one is set: the shared message, or the owned one.
    std::shared_ptr<const T> shared_;
    std::shared_ptr<T> owned_;
};

}  // namespace Orvane::Net::Packet
