/*
 * Pairs plain objects with records that carry their fields as JSON. A record's In copies the
 * object's values and returns the record, the nlohmann macro converts the record to text and back,
 * and Out writes the values onto an object, replacing what it held. The sample class marks two of
 * its fields with such records, one for a class and one for a plain int.
 */
#pragma once
// Sample types of the JSON path: a marked class with plain fields, an
// inherited field and two complex fields resolved by field resolvers.
#include <string>

#include <nlohmann/json.hpp>

#include "core/base/Exceptions.h"
#include "core/base/Markers.h"
#include "serialization/entities/JSONResolvers.h"
#include "serialization/wire/IResolver.h"

namespace JSONSamples {

ZEMT_JSON_SERIALIZE
class CheckThrowResolver {
public:
    ZEMT_FIELD(0) int T1 = 0;
    ZEMT_FIELD(1) int T2 = 0;
};

// The field resolver of a CheckThrowResolver.
struct CheckThrow : ZEMTFramework::Core::IJSONResolver<CheckThrowResolver, CheckThrow> {
    int TT1 = 0;
    int TT2 = 0;

    CheckThrow In(CheckThrowResolver& checkThrowResolver) override {
        TT1 = checkThrowResolver.T1;
        TT2 = checkThrowResolver.T2;
        return *this;
    }
    void Out(CheckThrowResolver& checkThrowResolver) override {
        checkThrowResolver.T1 = TT1;
        checkThrowResolver.T2 = TT2;
    }
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(CheckThrow, TT1, TT2)
};

// The field resolver of an int.
struct TestPrivateResolver : ZEMTFramework::Core::IJSONResolver<int, TestPrivateResolver> {
    int Data = 0;

    TestPrivateResolver In(int& value) override {
        Data = value;
        return *this;
    }
    void Out(int& value) override { value = Data; }
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(TestPrivateResolver, Data)
};

class JSONTestSerializeParent : public ZEMTFramework::Core::IBeforeSerializationComponent {
public:
    // Field numbers do not overlap along the inheritance chain: 3 is used here, 0, 1 and 4 to 7 in
    // the derived class.
    ZEMT_FIELD(3) int Data2 = 0;

    // Throws when called, so a caller that runs the hooks on this sample has to expect the
    // exception.
    void BeforeSync() override { throw ZEMTFramework::Core::NotImplementedException(); }
};

ZEMT_JSON_SERIALIZE
class JSONTestSerialize : public JSONTestSerializeParent, public ZEMTFramework::Core::IAfterSerializationComponent {
public:
    ZEMT_FIELD(0) int Data = 0;
    ZEMT_FIELD(1) std::string Check;
    ZEMT_FIELD(4) int PartialData = 0;
    ZEMT_FIELD(5) std::string Common;
    // The member has the same name as its type. The type is therefore written with its namespace,
    // because a class may not use an unqualified name and then give it another meaning.
    ZEMT_FIELD(6) ZEMT_JSON_FIELD_BY_RESOLVER(CheckThrow) JSONSamples::CheckThrowResolver CheckThrowResolver;
    ZEMT_FIELD(7) ZEMT_JSON_FIELD_BY_RESOLVER(TestPrivateResolver) int CheckData = 0;

    void AfterSync() override { throw ZEMTFramework::Core::NotImplementedException(); }
};

}  // namespace JSONSamples
