// The ordered list behind every global list of the game (draw list, game elements, pods, particles...).
//
// Links are stable: a removed link is unlinked but keeps its successor, so a walk that is standing on it
// carries on with the entries that remain, and an entry removed before the walk reaches it is never visited.
// Objects are owned by the lists that hold them; a link handle (for example a cursor such as the active
// pod's link) keeps only the link itself alive.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

template <typename T>
class objList {
public:
    struct Link {
        std::shared_ptr<T> value;
        std::shared_ptr<Link> next;
        Link* prev = nullptr;
        const objList* owner = nullptr;
        bool removed = false;
    };
    using LinkPtr = std::shared_ptr<Link>;

    objList() = default;
    objList(const objList&) = delete;
    objList& operator=(const objList&) = delete;
    ~objList() { clear(); }

    LinkPtr append(std::shared_ptr<T> value) { return insertBefore(nullptr, std::move(value)); }

    // Inserts before `before`; at the end when `before` is none or no longer in this list.
    LinkPtr insertBefore(const LinkPtr& before, std::shared_ptr<T> value)
    {
        auto link = std::make_shared<Link>();
        link->value = std::move(value);
        link->owner = this;
        if (before && contains(before)) {
            link->prev = before->prev;
            link->next = before;
            if (before->prev != nullptr) {
                before->prev->next = link;
            } else {
                head = link;
            }
            before->prev = link.get();
        } else {
            link->prev = tail;
            if (tail != nullptr) {
                tail->next = link;
            } else {
                head = link;
            }
            tail = link.get();
        }
        ++count;
        return link;
    }

    // Unlinks the entry and drops the list's reference to its object. Removing a link twice, or a link of
    // another list, does nothing.
    void remove(const LinkPtr& link)
    {
        if (!contains(link)) {
            return;
        }
        // `link` may be the list's own `head` or a successor field, which the unlinking below overwrites:
        // hold the link until it is done.
        const LinkPtr held = link;
        Link* const raw = held.get();
        if (raw->prev != nullptr) {
            raw->prev->next = raw->next;
        } else {
            head = raw->next;
        }
        if (raw->next) {
            raw->next->prev = raw->prev;
        } else {
            tail = raw->prev;
        }
        // The successor stays reachable from the removed link so that a walk standing here goes on.
        raw->prev = nullptr;
        raw->removed = true;
        raw->value.reset();
        --count;
    }

    // Removes the first entry holding `value`.
    void removeValue(const T* value)
    {
        for (LinkPtr link = head; link; link = link->next) {
            if (link->value.get() == value) {
                remove(link);
                return;
            }
        }
    }

    bool contains(const LinkPtr& link) const { return link && link->owner == this && !link->removed; }

    LinkPtr first() const { return head; }
    LinkPtr last() const { return tail != nullptr ? findLink(tail) : nullptr; }

    // The entry after `link` that is still in the list; works from a link removed during the walk.
    static LinkPtr next(const LinkPtr& link)
    {
        LinkPtr candidate = link ? link->next : nullptr;
        while (candidate && candidate->removed) {
            candidate = candidate->next;
        }
        return candidate;
    }

    // Calls `visit` for every entry in order; `visit` may remove any entries, including the current one.
    void forEach(const std::function<void(const std::shared_ptr<T>&)>& visit) const
    {
        for (LinkPtr link = head; link; link = next(link)) {
            // Hold the object for the whole visit, even if the visit removes it.
            const std::shared_ptr<T> value = link->value;
            if (value) {
                visit(value);
            }
        }
    }

    LinkPtr find(const T* value) const
    {
        for (LinkPtr link = head; link; link = link->next) {
            if (link->value.get() == value) {
                return link;
            }
        }
        return nullptr;
    }

    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }

    void clear()
    {
        while (head) {
            remove(head);
        }
    }

private:
    LinkPtr findLink(const Link* raw) const
    {
        if (raw == nullptr) {
            return nullptr;
        }
        if (raw->prev == nullptr) {
            return head;
        }
        return raw->prev->next;
    }

    LinkPtr head;
    Link* tail = nullptr;
    std::size_t count = 0;
};
