#pragma once
// Formatters: one `Formatter<T>` per type with `Serialize(writer, value)` and
// `Deserialize(reader)`. The lookup is compile-time, so finding a formatter
// costs nothing at run time.
//
// Records (resolver records, containers, snapshots) describe their layout by
// listing their fields in key order:
//
//   struct RadiusComponentResolver : IData {
//       float Radius = 0;
//       static constexpr auto MessagePackFields() {
//           return std::tuple{&RadiusComponentResolver::Radius};
//       }
//   };
//
// A record with fields is one array with element i the field of key i; a
// record whose list is empty is a tag record, written as the empty array.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/base/Exceptions.h"
#include "core/base/Guid.h"
#include "serialization/wire/MessagePackReader.h"
#include "serialization/wire/MessagePackWriter.h"
#include "serialization/wire/RecordBytes.h"

namespace ZEMTFramework::Serialize {

template <typename T, typename = void>
struct Formatter;

inline constexpr const char* kNilStructMessage = "typecode is null, struct not supported";

template <typename T>
concept MessagePackRecord = requires {
    T::MessagePackFields();
};

template <typename T>
concept MessagePackTagRecord = MessagePackRecord<T> && std::tuple_size_v<decltype(T::MessagePackFields())>
== 0;

template <typename T>
concept MessagePackFieldRecord = MessagePackRecord<T> && !MessagePackTagRecord<T>;

// A record that tells an upper bound of its encoded size cheaply
// (`static std::size_t EncodedSizeBound(const T&)`); a whole value of it, or
// a list of them, is written into room taken once (MessagePackSerializer).
template <typename T>
concept SizeBoundedRecord = requires(const T& value) {
    { T::EncodedSizeBound(value) } -> std::same_as<std::size_t>;
};

// The largest headers and fixed values, for those bounds.
inline constexpr std::size_t kMaxHeaderSize = 5;
inline constexpr std::size_t kMaxInt32Size = 5;
inline constexpr std::size_t kGuidSize = 2 + Core::Guid::TextLength;

template <>
struct Formatter<std::int32_t> {
    static void Serialize(MessagePackWriter& w, std::int32_t v) { w.Write(v); }
    static std::int32_t Deserialize(MessagePackReader& r) { return r.ReadInt32(); }
};

template <>
struct Formatter<float> {
    static void Serialize(MessagePackWriter& w, float v) { w.Write(v); }
    static float Deserialize(MessagePackReader& r) { return r.ReadSingle(); }
};

template <>
struct Formatter<bool> {
    static void Serialize(MessagePackWriter& w, bool v) { w.Write(v); }
    static bool Deserialize(MessagePackReader& r) { return r.ReadBoolean(); }
};

// A string field has no null in C++; nil reads back as the empty text.
template <>
struct Formatter<std::string> {
    static void Serialize(MessagePackWriter& w, const std::string& v) { w.Write(std::string_view(v)); }
    static std::string Deserialize(MessagePackReader& r) { return r.ReadString().value_or(std::string()); }
};

template <>
struct Formatter<Core::Guid> {
    static void Serialize(MessagePackWriter& w, const Core::Guid& v) { w.Write(v); }
    static Core::Guid Deserialize(MessagePackReader& r) { return r.ReadGuid(); }
};

// Byte arrays are MessagePack binary; nil reads back as empty.
template <>
struct Formatter<std::vector<std::uint8_t>> {
    static void Serialize(MessagePackWriter& w, const std::vector<std::uint8_t>& v) { w.WriteBytes(v); }
    static std::vector<std::uint8_t> Deserialize(MessagePackReader& r) {
        return r.ReadBytes().value_or(std::vector<std::uint8_t>());
    }
};

// A record's bytes are binary too, read straight from the input.
template <>
struct Formatter<RecordBytes> {
    static void Serialize(MessagePackWriter& w, const RecordBytes& v) { w.WriteBytes(v); }
    static RecordBytes Deserialize(MessagePackReader& r) {
        if (r.TryReadNil()) return {};
        return RecordBytes(r.ReadBytesSpan());
    }
};

// Absent values: nil both ways.
template <typename T>
struct Formatter<std::optional<T>> {
    static void Serialize(MessagePackWriter& w, const std::optional<T>& v) {
        if (v) Formatter<T>::Serialize(w, *v);
        else w.WriteNil();
    }
    static std::optional<T> Deserialize(MessagePackReader& r) {
        if (r.TryReadNil()) return std::nullopt;
        return Formatter<T>::Deserialize(r);
    }
};

namespace detail {

template <typename Sequence>
void WriteSequence(MessagePackWriter& w, const Sequence& items) {
    w.WriteArrayHeader(static_cast<std::uint32_t>(items.size()));
    for (const auto& item : items) Formatter<std::decay_t<decltype(item)>>::Serialize(w, item);
}

// `begin` hears the element count once it is known to fit the input, so a
// list can take its room at once.
template <typename Element, typename Begin, typename Add>
void ReadSequence(MessagePackReader& r, Begin&& begin, Add&& add) {
    // nil (a null list on the wire) reads as empty.
    if (r.TryReadNil()) return;
    DepthStep step(r);
    const std::uint32_t count = r.ReadArrayHeader();
    r.ChargeDecoded(count, sizeof(Element));
    begin(count);
    for (std::uint32_t i = 0; i < count; ++i) add(Formatter<Element>::Deserialize(r));
}

inline constexpr auto kNoBegin = [](std::uint32_t) {};

}  // namespace detail

template <typename T>
struct Formatter<std::vector<T>, std::enable_if_t<!std::is_same_v<T, std::uint8_t>>> {
    static void Serialize(MessagePackWriter& w, const std::vector<T>& v) { detail::WriteSequence(w, v); }
    static std::vector<T> Deserialize(MessagePackReader& r) {
        std::vector<T> result;
        detail::ReadSequence<T>(
            r, [&](std::uint32_t count) { result.reserve(count); },
            [&](T&& item) { result.push_back(std::move(item)); });
        return result;
    }
};

template <typename T, typename H, typename E>
struct Formatter<std::unordered_set<T, H, E>> {
    static void Serialize(MessagePackWriter& w, const std::unordered_set<T, H, E>& v) { detail::WriteSequence(w, v); }
    static std::unordered_set<T, H, E> Deserialize(MessagePackReader& r) {
        std::unordered_set<T, H, E> result;
        detail::ReadSequence<T>(r, detail::kNoBegin, [&](T&& item) { result.insert(std::move(item)); });
        return result;
    }
};

template <typename T>
struct Formatter<std::set<T>> {
    static void Serialize(MessagePackWriter& w, const std::set<T>& v) { detail::WriteSequence(w, v); }
    static std::set<T> Deserialize(MessagePackReader& r) {
        std::set<T> result;
        detail::ReadSequence<T>(r, detail::kNoBegin, [&](T&& item) { result.insert(std::move(item)); });
        return result;
    }
};

template <typename Map>
struct IntKeyMapFormatter {
    using Value = typename Map::mapped_type;
    static void Serialize(MessagePackWriter& w, const Map& v) {
        w.WriteMapHeader(static_cast<std::uint32_t>(v.size()));
        for (const auto& [key, value] : v) {
            w.Write(static_cast<std::int32_t>(key));
            Formatter<Value>::Serialize(w, value);
        }
    }
    static Map Deserialize(MessagePackReader& r) {
        Map result;
        if (r.TryReadNil()) return result;
        DepthStep step(r);
        const std::uint32_t count = r.ReadMapHeader();
        r.ChargeDecoded(count, sizeof(typename Map::value_type));
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::int32_t key = r.ReadInt32();
            result.insert_or_assign(key, Formatter<Value>::Deserialize(r));
        }
        return result;
    }
};

template <typename T>
struct Formatter<std::map<int, T>> : IntKeyMapFormatter<std::map<int, T>> {};
template <typename T>
struct Formatter<std::unordered_map<int, T>> : IntKeyMapFormatter<std::unordered_map<int, T>> {};

// Field records: one array, element i = field of key i. Fewer elements keep
// defaults, more are skipped, nil is refused.
template <MessagePackFieldRecord T>
struct Formatter<T> {
    static void Serialize(MessagePackWriter& w, const T& value) {
        constexpr auto fields = T::MessagePackFields();
        w.WriteArrayHeader(static_cast<std::uint32_t>(std::tuple_size_v<decltype(fields)>));
        std::apply(
            [&](auto... member) {
                (Formatter<std::decay_t<decltype(value.*member)>>::Serialize(w, value.*member), ...);
            },
            fields);
    }
    static T Deserialize(MessagePackReader& r) {
        if (r.TryReadNil()) throw Core::InvalidOperationException(kNilStructMessage);
        T result{};
        DepthStep step(r);
        const std::uint32_t length = r.ReadArrayHeader();
        constexpr auto fields = T::MessagePackFields();
        constexpr std::uint32_t known = std::tuple_size_v<decltype(fields)>;
        for (std::uint32_t i = 0; i < length; ++i) {
            if (i < known) ReadField(r, result, i, fields, std::make_index_sequence<known>{});
            else r.Skip();
        }
        return result;
    }

private:
    template <typename Fields, std::size_t... I>
    static void ReadField(MessagePackReader& r, T& result, std::uint32_t key, const Fields& fields,
                          std::index_sequence<I...>) {
        ((key == I ? (void)(result.*std::get<I>(fields) =
                                Formatter<std::decay_t<decltype(result.*std::get<I>(fields))>>::Deserialize(r))
                   : (void)0),
         ...);
    }
};

// Tag records: the empty array out; in, any one value is skipped whole.
template <MessagePackTagRecord T>
struct Formatter<T> {
    static void Serialize(MessagePackWriter& w, const T&) { w.WriteArrayHeader(0); }
    static T Deserialize(MessagePackReader& r) {
        if (r.TryReadNil()) throw Core::InvalidOperationException(kNilStructMessage);
        r.Skip();
        return T{};
    }
};

}  // namespace ZEMTFramework::Serialize
