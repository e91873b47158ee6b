// File: small_vector.h
// A vector of trivially copyable elements that keeps its first N elements inline, so that
// compiling and running a typical expression allocates nothing.
#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

namespace quillet::engine {

template <class T, std::size_t N> class SmallVector {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    SmallVector() = default;
    SmallVector(const SmallVector&) = delete;
    SmallVector& operator=(const SmallVector&) = delete;

    void clear() noexcept {
        m_size = 0;
        m_heap.clear();
        m_onHeap = false;
    }

    // Appends an element whose bytes the caller then writes: nothing is initialised.
    T& emplace_back() {
        if (!m_onHeap && m_size < N)
            return inlineData()[m_size++];
        return emplaceOnHeap();
    }

    std::size_t size() const noexcept { return m_size; }
    const T* data() const noexcept { return m_onHeap ? m_heap.data() : inlineData(); }
    const T* begin() const noexcept { return data(); }
    const T* end() const noexcept { return data() + m_size; }

private:
    // Out of line, so that an append of an inline element stays a few instructions.
    [[gnu::noinline]] T& emplaceOnHeap() {
        if (!m_onHeap) {
            m_heap.assign(inlineData(), inlineData() + m_size);
            m_onHeap = true;
        }
        ++m_size;
        return m_heap.emplace_back();
    }

    // Raw bytes, so that an empty vector costs no element constructors.
    T* inlineData() noexcept { return reinterpret_cast<T*>(m_inline); }
    const T* inlineData() const noexcept { return reinterpret_cast<const T*>(m_inline); }

    alignas(T) unsigned char m_inline[N * sizeof(T)];
    std::vector<T> m_heap;
    std::size_t m_size = 0;
    bool m_onHeap = false;
};

} // namespace quillet::engine
