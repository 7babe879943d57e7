/*
 * Checks that a list stays in order when entries are removed or inserted, also while it is being
 * walked. A fixture fills the list with numbered items and keeps the link that each append
 * returns; spelling the ids out as text makes the expected contents readable, as in "0134". The
 * tests change the list through those links, from inside a visit or between two manual steps, and
 * compare the text. The last ones cover when objects are released and how a very long list is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/objList.h"

namespace {

struct Item {
    int id = 0;
};

using List = objList<Item>;

struct Fixture {
    List list;
    // links[i] belongs to the item with id i, so the tests can name an entry by its id even after
    // it has left the list.
    std::vector<List::LinkPtr> links;

    explicit Fixture(int count)
    {
        for (int i = 0; i < count; ++i) {
            links.push_back(list.append(std::make_shared<Item>(Item{i})));
        }
    }

    std::string order() const
    {
        std::string text;
        list.forEach([&](const std::shared_ptr<Item>& item) { text += std::to_string(item->id); });
        return text;
    }
};

}  // namespace

// Removal while the list is being walked: the walk continues with what remains and never visits an entry
// removed before its turn.
TEST(ObjList, RemovalDuringAWalk)
{
    struct Case {
        const char* name;
        int removeAt;                // id of the entry whose visit removes
        std::vector<int> removeIds;  // entries it removes
        const char* visited;
        const char* remaining;
    };
    const Case cases[] = {
        {"current entry", 2, {2}, "01234", "0134"},
        {"earlier entry", 2, {0}, "01234", "1234"},
        {"later entry", 1, {3}, "0124", "0124"},
        {"next entry", 1, {2}, "0134", "0134"},
        {"current and the next two", 1, {1, 2, 3}, "014", "04"},
        {"everything", 0, {0, 1, 2, 3, 4}, "0", ""},
        {"last entry from itself", 4, {4}, "01234", "0123"},
    };
    for (const Case& c : cases) {
        Fixture f(5);
        std::string visited;
        f.list.forEach([&](const std::shared_ptr<Item>& item) {
            visited += std::to_string(item->id);
            if (item->id == c.removeAt) {
                for (int id : c.removeIds) {
                    f.list.remove(f.links[id]);
                }
            }
        });
        EXPECT_EQ(visited, c.visited) << c.name;
        EXPECT_EQ(f.order(), c.remaining) << c.name;
        // The text length equals the entry count only because every id here is a single digit.
        EXPECT_EQ(f.list.size(), std::string(c.remaining).size()) << c.name;
    }
}

TEST(ObjList, ManualWalkContinuesFromARemovedLink)
{
    Fixture f(4);
    List::LinkPtr link = f.list.first();
    link = List::next(link);  // entry 1
    f.list.remove(link);
    // The walk now stands on removed entry 1 and its neighbour 2 is gone too, so the next step has
    // to skip both and land on 3.
    f.list.remove(f.links[2]);
    link = List::next(link);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->value->id, 3);
    EXPECT_FALSE(List::next(link));
}

TEST(ObjList, InsertBeforeALinkDrawsBehindIt)
{
    Fixture f(3);
    // 012 becomes 0712, then 80712.
    f.list.insertBefore(f.links[1], std::make_shared<Item>(Item{7}));
    f.list.insertBefore(f.links[0], std::make_shared<Item>(Item{8}));
    EXPECT_EQ(f.order(), "80712");
    // Before a removed link, or none: appended at the end.
    f.list.remove(f.links[2]);
    f.list.insertBefore(f.links[2], std::make_shared<Item>(Item{9}));
    f.list.insertBefore(nullptr, std::make_shared<Item>(Item{5}));
    EXPECT_EQ(f.order(), "8071" "95");
}

TEST(ObjList, RemovingTwiceOrFromAnotherListDoesNothing)
{
    Fixture a(3);
    Fixture b(3);
    a.list.remove(a.links[1]);
    a.list.remove(a.links[1]);
    a.list.remove(b.links[0]);
    EXPECT_EQ(a.order(), "02");
    EXPECT_EQ(b.order(), "012");
    EXPECT_EQ(a.list.size(), 2u);
}

TEST(ObjList, RemovedObjectIsReleasedOnceNoWalkHoldsIt)
{
    Fixture f(2);
    std::weak_ptr<Item> watch = f.links[0]->value;
    f.list.forEach([&](const std::shared_ptr<Item>& item) {
        if (item->id == 0) {
            f.list.remove(f.links[0]);
            // Still alive while its own visit runs.
            EXPECT_FALSE(watch.expired());
        }
    });
    // The fixture still holds the link itself, so expiry shows that a removed link lets go of its
    // object.
    EXPECT_TRUE(watch.expired());
}

TEST(ObjList, ClearingAndRemovingThroughTheListsOwnLinks)
{
    Fixture f(4);
    // Links handed out by the list itself are the same objects the list holds.
    f.links.clear();
    f.list.remove(f.list.first());
    f.list.remove(List::next(f.list.first()));
    EXPECT_EQ(f.order(), "13");
    f.list.clear();
    EXPECT_TRUE(f.list.empty());
    EXPECT_FALSE(f.list.first());
}

TEST(ObjList, LongListsAreDestroyedWithoutRecursion)
{
    // If each link's destructor freed the next one, 200000 entries would nest that many calls and
    // could exhaust the stack.
    auto list = std::make_unique<List>();
    for (int i = 0; i < 200000; ++i) {
        list->append(std::make_shared<Item>(Item{i}));
    }
    EXPECT_EQ(list->size(), 200000u);
    list.reset();
}
