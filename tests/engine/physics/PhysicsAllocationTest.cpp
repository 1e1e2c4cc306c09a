// The non-allocating queries allocate nothing once warm. Counts every
// operator new of this test binary while a query runs; the address
// sanitizer keeps operator new to itself, so there the count is not taken.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/driver/Engine.h"
#include "engine/physics/Physics.h"

namespace {
std::atomic<bool> g_counting{false};
std::atomic<int> g_allocations{0};
}  // namespace

#if !defined(__SANITIZE_ADDRESS__)
// The replacements pair malloc with free; the compiler cannot see that they
// replace the global pair and warns about the mix.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (g_counting) ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
#endif

namespace {

using namespace engine;

TEST(PhysicsAllocationTest, NonAllocatingQueriesAllocateNothingOnceWarm) {
    Engine engine;
    for (int i = 0; i < 20; ++i) {
        GameObject* go = GameObject::Create("Box");
        go->transform()->SetPosition({0, 0, 2.f + float(i)});
        go->AddComponent<BoxCollider>()->SetSize(glm::vec3(0.5f));
    }
    std::array<RaycastHit, 4> hits{};
    std::array<Collider*, 4> colliders{};
    auto run = [&] {
        int n = 0;
        n += Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, hits);
        n += Physics::SphereCastNonAlloc({0, 0, 0}, 0.3f, {0, 0, 1}, hits);
        n += Physics::BoxCastNonAlloc({0, 0, 0}, glm::vec3(0.2f), {0, 0, 1}, hits);
        n += Physics::CapsuleCastNonAlloc({0, -0.3f, 0}, {0, 0.3f, 0}, 0.2f, {0, 0, 1}, hits);
        n += Physics::OverlapSphereNonAlloc({0, 0, 5}, 2.f, colliders);
        n += Physics::OverlapBoxNonAlloc({0, 0, 5}, glm::vec3(2.f), colliders);
        return n;
    };
    const int warm = run();
    EXPECT_EQ(warm, 24);
    g_allocations = 0;
    g_counting = true;
    const int again = run();
    g_counting = false;
    EXPECT_EQ(again, warm);
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "operator new belongs to the address sanitizer here";
#endif
    EXPECT_EQ(g_allocations.load(), 0);
}

}  // namespace
