/*
 * Checks the removal of dead map entries: a map of living objects is left whole, null and
 * destroyed values go while the others keep their keys, and handles in an unordered map work
 * alike.
 */
#include "core/helpers/EngineExtensions.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

using Helpers::EngineExtensions;

TEST(EngineHelpersTest, RemoveDestroyedValues) {
    engine::Object a("a"), b("b"), c("c");
    std::map<int, engine::Object*> live{{1, &a}, {2, &b}, {3, &c}};
    EngineExtensions::RemoveDestroyedValues(live);
    EXPECT_EQ(live.size(), 3u);

    std::map<int, engine::Object*> mixed{{1, &a}, {2, nullptr}, {3, &b}, {4, &c}};
    engine::Object::Destroy(&b);
    EngineExtensions::RemoveDestroyedValues(mixed);
    EXPECT_EQ(mixed, (std::map<int, engine::Object*>{{1, &a}, {4, &c}}));

    // With b destroyed above, all three handles below are dead.
    engine::Object::Destroy(&a);
    engine::Object::Destroy(&c);
    std::unordered_map<std::string, engine::Handle<engine::Object>> handles{{"a", &a}, {"b", &b}, {"c", &c}};
    EngineExtensions::RemoveDestroyedValues(handles);
    EXPECT_TRUE(handles.empty());
}
