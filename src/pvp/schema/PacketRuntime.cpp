/*
 * Does the type-independent work behind the Message and Builder templates: parsing, writing,
 * comparing, hashing, printing and error logging for protobuf messages. Equal and Hash walk a
 * message's fields through its descriptor and reflection, handing each value to ValueEqual or
 * ValueHash, which call back into Equal and Hash for nested messages. The two walks must stay in
 * step, since equal messages have to hash alike. Failures are written to the engine log and
 * reported by a false or empty result.
 */
#include "pvp/schema/PacketRuntime.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/stubs/logging.h>
#include <google/protobuf/text_format.h>

#include <climits>
#include <cmath>
#include <functional>
#include <string>

#include "engine/base/Log.h"

namespace Orvane::Net::Packet::runtime {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Reflection;

// The protobuf library reports through its own handler (for instance text fields that are
// not UTF-8); route that into the program's log.
void ForwardLibraryLog(google::protobuf::LogLevel level, const char* filename, int line,
                       const std::string& message) {
    std::string text = "[protobuf] " + message + " (" + filename + ":" + std::to_string(line) + ")";
    switch (level) {
        case google::protobuf::LOGLEVEL_INFO:
            engine::Log::Info(text);
            break;
        case google::protobuf::LOGLEVEL_WARNING:
            engine::Log::Warning(text);
            break;
        // For a fatal message this handler only logs; the library itself throws or aborts once the
        // handler has returned.
        case google::protobuf::LOGLEVEL_ERROR:
        case google::protobuf::LOGLEVEL_FATAL:
            engine::Log::Error(text);
            break;
    }
}

// Installs the handler once: the initialiser of a function-local static runs on the first call
// only, even when threads race. Parse and Serialize call this before touching the library, so that
// their own complaints already reach the engine log.
void EnsureLibraryLogForwarded() {
    static const bool forwarded = [] {
        google::protobuf::SetLogHandler(&ForwardLibraryLog);
        return true;
    }();
    (void)forwarded;
}

// Plain == makes NaN differ from itself, so a message holding one would not equal its own copy.
// The second test closes that gap; +0 and -0 already compare equal.
template <class F>
bool FloatEqual(F a, F b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Every NaN hashes alike and -0 like +0, as Equal demands.
template <class F>
std::size_t FloatHash(F value) {
    // NaNs can differ in their bits, and std::hash may then give different results, although
    // FloatEqual calls them equal.
    if (std::isnan(value)) return 0x7fc00000u;
    if (value == F(0)) return 0;
    return std::hash<F>{}(value);
}

// Element `index` of a repeated field, or the value of a single one when index is -1.
bool ValueEqual(const google::protobuf::Message& a, const google::protobuf::Message& b,
                const FieldDescriptor& field, int index) {
    const Reflection& ra = *a.GetReflection();
    const Reflection& rb = *b.GetReflection();
    // Reflection has separate getters for single and repeated fields, and calling the wrong kind
    // is a fatal error in the library. The caller must therefore pass -1 exactly when the field is
    // not repeated.
    const bool single = index < 0;
    switch (field.cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            return single ? ra.GetInt32(a, &field) == rb.GetInt32(b, &field)
                          : ra.GetRepeatedInt32(a, &field, index) ==
                                rb.GetRepeatedInt32(b, &field, index);
        case FieldDescriptor::CPPTYPE_INT64:
            return single ? ra.GetInt64(a, &field) == rb.GetInt64(b, &field)
                          : ra.GetRepeatedInt64(a, &field, index) ==
                                rb.GetRepeatedInt64(b, &field, index);
        case FieldDescriptor::CPPTYPE_UINT32:
            return single ? ra.GetUInt32(a, &field) == rb.GetUInt32(b, &field)
                          : ra.GetRepeatedUInt32(a, &field, index) ==
                                rb.GetRepeatedUInt32(b, &field, index);
        case FieldDescriptor::CPPTYPE_UINT64:
            return single ? ra.GetUInt64(a, &field) == rb.GetUInt64(b, &field)
                          : ra.GetRepeatedUInt64(a, &field, index) ==
                                rb.GetRepeatedUInt64(b, &field, index);
        case FieldDescriptor::CPPTYPE_DOUBLE:
            return single ? FloatEqual(ra.GetDouble(a, &field), rb.GetDouble(b, &field))
                          : FloatEqual(ra.GetRepeatedDouble(a, &field, index),
                                       rb.GetRepeatedDouble(b, &field, index));
        case FieldDescriptor::CPPTYPE_FLOAT:
            return single ? FloatEqual(ra.GetFloat(a, &field), rb.GetFloat(b, &field))
                          : FloatEqual(ra.GetRepeatedFloat(a, &field, index),
                                       rb.GetRepeatedFloat(b, &field, index));
        case FieldDescriptor::CPPTYPE_BOOL:
            return single ? ra.GetBool(a, &field) == rb.GetBool(b, &field)
                          : ra.GetRepeatedBool(a, &field, index) ==
                                rb.GetRepeatedBool(b, &field, index);
        // Enumerations are compared by number, so no descriptor of the named value is needed.
        case FieldDescriptor::CPPTYPE_ENUM:
            return single ? ra.GetEnumValue(a, &field) == rb.GetEnumValue(b, &field)
                          : ra.GetRepeatedEnumValue(a, &field, index) ==
                                rb.GetRepeatedEnumValue(b, &field, index);
        case FieldDescriptor::CPPTYPE_STRING:
            return single ? ra.GetString(a, &field) == rb.GetString(b, &field)
                          : ra.GetRepeatedString(a, &field, index) ==
                                rb.GetRepeatedString(b, &field, index);
        // Recurses into the nested message, so its own field presence and list lengths count as
        // well.
        case FieldDescriptor::CPPTYPE_MESSAGE:
            return single ? Equal(ra.GetMessage(a, &field), rb.GetMessage(b, &field))
                          : Equal(ra.GetRepeatedMessage(a, &field, index),
                                  rb.GetRepeatedMessage(b, &field, index));
    }
    // Each cpp_type has a case that returns; this line only gives the function a result on its
    // formal last path.
    return false;
}

// Counterpart of ValueEqual with the same index convention. A change to how one treats a type must
// be matched in the other, as with FloatEqual and FloatHash, or equal messages could land in
// different hash buckets.
std::size_t ValueHash(const google::protobuf::Message& m, const FieldDescriptor& field, int index) {
    const Reflection& r = *m.GetReflection();
    const bool single = index < 0;
    switch (field.cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            return std::hash<std::int32_t>{}(single ? r.GetInt32(m, &field)
                                                    : r.GetRepeatedInt32(m, &field, index));
        case FieldDescriptor::CPPTYPE_INT64:
            return std::hash<std::int64_t>{}(single ? r.GetInt64(m, &field)
                                                    : r.GetRepeatedInt64(m, &field, index));
        case FieldDescriptor::CPPTYPE_UINT32:
            return std::hash<std::uint32_t>{}(single ? r.GetUInt32(m, &field)
                                                     : r.GetRepeatedUInt32(m, &field, index));
        case FieldDescriptor::CPPTYPE_UINT64:
            return std::hash<std::uint64_t>{}(single ? r.GetUInt64(m, &field)
                                                     : r.GetRepeatedUInt64(m, &field, index));
        case FieldDescriptor::CPPTYPE_DOUBLE:
            return FloatHash(single ? r.GetDouble(m, &field)
                                    : r.GetRepeatedDouble(m, &field, index));
        case FieldDescriptor::CPPTYPE_FLOAT:
            return FloatHash(single ? r.GetFloat(m, &field) : r.GetRepeatedFloat(m, &field, index));
        case FieldDescriptor::CPPTYPE_BOOL:
            return std::hash<bool>{}(single ? r.GetBool(m, &field)
                                            : r.GetRepeatedBool(m, &field, index));
        case FieldDescriptor::CPPTYPE_ENUM:
            return std::hash<int>{}(single ? r.GetEnumValue(m, &field)
                                           : r.GetRepeatedEnumValue(m, &field, index));
        case FieldDescriptor::CPPTYPE_STRING:
            return std::hash<std::string>{}(single ? r.GetString(m, &field)
                                                   : r.GetRepeatedString(m, &field, index));
        case FieldDescriptor::CPPTYPE_MESSAGE:
            return Hash(single ? r.GetMessage(m, &field) : r.GetRepeatedMessage(m, &field, index));
    }
    return 0;
}

}  // namespace

bool Parse(google::protobuf::Message& into, const void* data, std::size_t size) {
    EnsureLibraryLogForwarded();
    const std::string& type = into.GetDescriptor()->full_name();
    // ParseFromArray takes its length as an int, so the limit must be tested before the cast. With
    // a 32-bit int, 3000000000 bytes would otherwise arrive as -1294967296.
    if (size > static_cast<std::size_t>(INT_MAX)) {
        engine::Log::Error(type + ": cannot parse " + std::to_string(size) + " bytes: too long");
        return false;
    }
    // Parsing clears the target first, and zero bytes are valid input that yields a message with
    // no field set. On failure the target may be partly filled, so the caller has to discard it,
    // as Message::Parse does.
    if (!into.ParseFromArray(data, static_cast<int>(size))) {
        engine::Log::Error(type + ": cannot parse " + std::to_string(size) +
                           " bytes: not one well-formed message");
        return false;
    }
    // The generated parser keeps unknown fields and, in proto2, unknown enumeration values
    // as unknown fields; neither may travel on when the message is written again.
    into.DiscardUnknownFields();
    return true;
}

std::vector<std::uint8_t> Serialize(const google::protobuf::Message& message) {
    EnsureLibraryLogForwarded();
    // This call also stores the size of each nested message inside the message. The write below
    // relies on those cached sizes, so the message must not change between the two steps.
    const std::size_t size = message.ByteSizeLong();
    if (size > static_cast<std::size_t>(INT_MAX)) {
        engine::Log::Error(message.GetDescriptor()->full_name() + ": cannot write " +
                           std::to_string(size) + " bytes: too long");
        // A message with no field set also serialises to zero bytes, so an empty result alone does
        // not signal failure; the logged error tells the two apart.
        return {};
    }
    std::vector<std::uint8_t> bytes(size);
    // Writes exactly the number of bytes computed above without any bounds check, which is why the
    // buffer is sized beforehand.
    message.SerializeWithCachedSizesToArray(bytes.data());
    return bytes;
}

int SerializedSize(const google::protobuf::Message& message) {
    return static_cast<int>(message.ByteSizeLong());
}

bool Equal(const google::protobuf::Message& a, const google::protobuf::Message& b) {
    const google::protobuf::Descriptor* type = a.GetDescriptor();
    // Generated types each have one descriptor object, so comparing pointers is enough. It also
    // guarantees that the field descriptors used below fit both messages.
    if (type != b.GetDescriptor()) return false;
    const Reflection& ra = *a.GetReflection();
    const Reflection& rb = *b.GetReflection();
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor& field = *type->field(i);
        if (field.is_repeated()) {
            const int count = ra.FieldSize(a, &field);
            // Must come before the element loop, which uses the same index on both sides. Elements
            // are compared by position, so the lists 1, 2 and 2, 1 differ.
            if (count != rb.FieldSize(b, &field)) return false;
            for (int e = 0; e < count; ++e) {
                if (!ValueEqual(a, b, field, e)) return false;
            }
        } else {
            // Presence is part of equality: where a field tracks it, a field set to 0 differs from
            // an absent one, though both read as 0.
            const bool present = ra.HasField(a, &field);
            if (present != rb.HasField(b, &field)) return false;
            if (present && !ValueEqual(a, b, field, -1)) return false;
        }
    }
    return true;
}

// Seeds with the type name and XORs in the hash of each present value. XOR ignores order and
// cancels pairs: the lists 1, 2 and 2, 1 hash alike, and a list 5, 5 adds nothing, like an empty
// one. A matching hash therefore only suggests equality, and Equal has to decide.
std::size_t Hash(const google::protobuf::Message& message) {
    const google::protobuf::Descriptor* type = message.GetDescriptor();
    const Reflection& r = *message.GetReflection();
    std::size_t hash = std::hash<std::string>{}(type->full_name());
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor& field = *type->field(i);
        if (field.is_repeated()) {
            const int count = r.FieldSize(message, &field);
            for (int e = 0; e < count; ++e) hash ^= ValueHash(message, field, e);
        } else if (r.HasField(message, &field)) {
            hash ^= ValueHash(message, field, -1);
        }
    }
    return hash;
}

// Gives protobuf's readable text format, not the wire bytes; absent fields do not appear in it.
std::string Text(const google::protobuf::Message& message) {
    std::string text;
    google::protobuf::TextFormat::PrintToString(message, &text);
    return text;
}

void LogArgumentError(const google::protobuf::Descriptor& type, std::string_view role,
                      std::string_view operation, std::string_view argument) {
    std::string where = type.full_name();
    // The role is empty for reads on a Message and "Builder" for a builder. MergeFrom with an
    // empty handle thus logs the type name followed by ".Builder.MergeFrom: argument error: other
    // is missing or invalid". Views are joined with append because std::string's + does not
    // generally accept a string_view.
    if (!role.empty()) where.append(".").append(role);
    engine::Log::Error(where.append(".").append(operation) +
                       ": argument error: " + std::string(argument) + " is missing or invalid");
}

// Logs only; the caller supplies the fallback. Reading index 3 of a three-element list ends in
// "range error: index 3 outside a list of 3", the last valid index being 2.
void LogRangeError(const google::protobuf::Descriptor& type, std::string_view role,
                   std::string_view operation, int index, int size) {
    std::string where = type.full_name();
    if (!role.empty()) where.append(".").append(role);
    engine::Log::Error(where.append(".").append(operation) + ": range error: index " +
                       std::to_string(index) + " outside a list of " + std::to_string(size));
}

}  // namespace Orvane::Net::Packet::runtime
