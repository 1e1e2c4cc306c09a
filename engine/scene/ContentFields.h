#pragma once
// The plain fields of a content record (a template's component, an asset),
// checked as they are read. A field of the wrong kind, out of its range, or
// not one the record knows throws std::runtime_error naming the field; the
// reader that catches it adds the file. A field that is absent leaves the
// value as it was.
#include <climits>
#include <initializer_list>
#include <span>
#include <string>

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

namespace engine::ContentFields {

// Refuses a member of `j` not in `fields` ("type", the record's kind, aside),
// and a `j` that is no object.
void Only(const nlohmann::json& j, std::initializer_list<const char*> fields);
// The same, for a record whose fields come in two lists.
void Only(const nlohmann::json& j, std::span<const char* const> fields, std::span<const char* const> more);

// A finite number.
void Read(const nlohmann::json& j, const char* field, float& out);
// A whole number from `min` to `max`: never wrapped, never rounded.
void Read(const nlohmann::json& j, const char* field, int& out, long long min = INT_MIN, long long max = INT_MAX);
void Read(const nlohmann::json& j, const char* field, bool& out);
void Read(const nlohmann::json& j, const char* field, std::string& out);
// A point: an array of 3 numbers.
void Read(const nlohmann::json& j, const char* field, glm::vec3& out);

// The whole number `v` (the field `field`) from `min` to `max`.
int WholeNumber(const nlohmann::json& v, const std::string& field, long long min = INT_MIN, long long max = INT_MAX);

// A field of a record's table: its name in content and the member it fills
// (a member of the record or of one of its bases).
template <class Owner, class T>
struct Field {
    const char* name;
    T Owner::*member;
};
// Spelt out for the compilers that deduce no aggregate's arguments.
template <class Owner, class T>
Field(const char*, T Owner::*) -> Field<Owner, T>;

// A record whose fields are all plain, each named once in its table:
// refuses a field the table does not list, then reads the fields in the
// table's order.
template <class R, class... Owner, class... T>
void ReadFields(R& record, const nlohmann::json& j, const Field<Owner, T>&... fields) {
    Only(j, {fields.name...});
    (Read(j, fields.name, record.*fields.member), ...);
}

}  // namespace engine::ContentFields
