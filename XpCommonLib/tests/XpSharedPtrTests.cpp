/*
 * Checks XpSharedPtr's reference counting with a Tracked object that increments an outside counter
 * when destroyed, so each test can tell exactly when the object is deleted. The tests cover copies
 * outliving the original, self-assignment, assignment releasing the old object, and copies made
 * and dropped on several threads at once.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "XpSharedPtr.h"

namespace {

struct Tracked {
    explicit Tracked(int* counter) : deletions(counter) { }
    ~Tracked() { ++*deletions; }
    int* deletions;
    int value = 42;
};

} // namespace

TEST(XpSharedPtr, ObjectLivesUntilTheLastOwnerLetsGo)
{
    int deletions = 0;
    auto* first = new XpSharedPtr<Tracked>(new Tracked(&deletions));
    XpSharedPtr<Tracked> second;
    EXPECT_EQ(second.Get(), nullptr);
    second = *first;
    EXPECT_EQ(second.UseCount(), 2);
    EXPECT_EQ(second.Get(), first->Get());

    delete first;
    EXPECT_EQ(deletions, 0);
    EXPECT_EQ(second->value, 42);
    EXPECT_EQ(second.UseCount(), 1);

    second.reset(); // the only owner: deleted at once
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(second.Get(), nullptr);
    // After reset the pointer is null, yet UseCount reports 1, not 0.
    EXPECT_EQ(second.UseCount(), 1);
}

TEST(XpSharedPtr, SelfAssignmentKeepsCountAndObject)
{
    int deletions = 0;
    XpSharedPtr<Tracked> owner(new Tracked(&deletions));
    XpSharedPtr<Tracked>& alias = owner;
    // Self-assignment through a reference must not drop the only count and delete the object
    // before taking it back.
    owner = alias;
    EXPECT_EQ(owner.UseCount(), 1);
    EXPECT_EQ(deletions, 0);
    EXPECT_EQ(owner->value, 42);
}

TEST(XpSharedPtr, AssignmentReleasesThePreviousObject)
{
    int deletionsA = 0, deletionsB = 0;
    XpSharedPtr<Tracked> a(new Tracked(&deletionsA));
    XpSharedPtr<Tracked> b(new Tracked(&deletionsB));
    // a's object had only one owner, so it is deleted as a takes b's object.
    a = b;
    EXPECT_EQ(deletionsA, 1);
    EXPECT_EQ(deletionsB, 0);
    EXPECT_EQ(b.UseCount(), 2);
}

TEST(XpSharedPtr, OwnersOnManyThreads)
{
    int deletions = 0;
    XpSharedPtr<Tracked> shared(new Tracked(&deletions));
    std::atomic<int> seen{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 2000; ++i) {
                XpSharedPtr<Tracked> copy(shared);
                XpSharedPtr<Tracked> other;
                other = copy;
                seen += other->value == 42;
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(seen, 4 * 2000);
    // The 8000 copies, each made and dropped, leave only the original owner, and nothing is
    // deleted.
    EXPECT_EQ(shared.UseCount(), 1);
    EXPECT_EQ(deletions, 0);
}

TEST(XpSharedPtr, LastOwnerOnAnotherThreadDeletes)
{
    int deletions = 0;
    auto* owner = new XpSharedPtr<Tracked>(new Tracked(&deletions));
    XpSharedPtr<Tracked> onThread(*owner);
    delete owner;
    // The last release happens on another thread, and the deletion must happen there.
    std::thread([moved = &onThread] { moved->reset(); }).join();
    EXPECT_EQ(deletions, 1);
}
