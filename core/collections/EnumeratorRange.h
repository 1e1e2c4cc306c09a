#pragma once
// Range-for over a MoveNext/Current enumerator, for the collections whose
// walk skips free slots.
namespace ZEMTFramework::Core {

struct EnumeratorSentinel {};

template <typename Enumerator>
struct EnumeratorIterator {
    Enumerator e;
    bool valid;

    static EnumeratorIterator Begin(Enumerator first) {
        EnumeratorIterator it{first, false};
        it.valid = it.e.MoveNext();
        return it;
    }
    auto operator*() const { return e.Current(); }
    EnumeratorIterator& operator++() {
        valid = e.MoveNext();
        return *this;
    }
    bool operator!=(EnumeratorSentinel) const { return valid; }
};

}  // namespace ZEMTFramework::Core
