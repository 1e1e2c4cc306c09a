// The JSON path's sample types: the field resolvers copy their object both
// ways and travel as JSON, and the sample class's hooks are unwritten.
#include <gtest/gtest.h>

#include <typeindex>

#include <nlohmann/json.hpp>

#include "core/base/Attributes.h"
#include "serialization/entities/JSONSampleTypes.h"

using namespace JSONSamples;

namespace {

TEST(JSONFieldResolvers, CheckThrowCopiesBothFieldsInAndOut) {
    CheckThrowResolver source;
    source.T1 = 3;
    source.T2 = 4;
    const CheckThrow record = CheckThrow{}.In(source);
    EXPECT_EQ(record.TT1, 3);
    EXPECT_EQ(record.TT2, 4);

    // Through its JSON text and back onto a fresh object.
    const std::string text = nlohmann::json(record).dump();
    EXPECT_EQ(text, "{\"TT1\":3,\"TT2\":4}");
    CheckThrow read = nlohmann::json::parse(text).get<CheckThrow>();
    CheckThrowResolver restored;
    read.Out(restored);
    EXPECT_EQ(restored.T1, 3);
    EXPECT_EQ(restored.T2, 4);

    // Out overwrites what the object held.
    CheckThrowResolver held;
    held.T1 = 9;
    held.T2 = 9;
    CheckThrow{}.Out(held);
    EXPECT_EQ(held.T1, 0);
    EXPECT_EQ(held.T2, 0);
}

TEST(JSONFieldResolvers, TestPrivateResolverCarriesAnInt) {
    JSONTestSerialize sample;
    sample.CheckData = 42;
    TestPrivateResolver record = TestPrivateResolver{}.In(sample.CheckData);
    EXPECT_EQ(nlohmann::json(record).dump(), "{\"Data\":42}");
    JSONTestSerialize other;
    record.Out(other.CheckData);
    EXPECT_EQ(other.CheckData, 42);

    // Both are JSON resolver records, reachable through the marker.
    ZEMTFramework::Core::IJSONResolver<>* marker = &record;
    EXPECT_NE((dynamic_cast<ZEMTFramework::Core::IJSONResolver<int, TestPrivateResolver>*>(marker)), nullptr);
}

TEST(JSONSampleTypes, TheSerializationHooksAreUnwritten) {
    JSONTestSerialize sample;
    EXPECT_THROW(sample.BeforeSync(), ZEMTFramework::Core::NotImplementedException);
    EXPECT_THROW(sample.AfterSync(), ZEMTFramework::Core::NotImplementedException);
    // A fresh sample holds zeros, with the resolved field's object at 0 too.
    EXPECT_EQ(sample.Data2, 0);
    EXPECT_EQ(sample.CheckThrowResolver.T1, 0);
    EXPECT_EQ(sample.CheckThrowResolver.T2, 0);
}

TEST(JSONMarks, TheFieldMarkNamesItsResolver) {
    const ZEMTFramework::Core::JSONZEMTFieldByResolver mark(typeid(CheckThrow));
    EXPECT_EQ(mark.ResolverType, std::type_index(typeid(CheckThrow)));
}

}  // namespace
