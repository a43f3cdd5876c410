#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace orbit::net {

/// Hands items to a worker thread, in order.
template <class Item>
class WorkQueue {
public:
    void push(Item item) {
        const std::lock_guard lock(m_mutex);
        if (!m_closed) m_items.push_back(std::move(item));
        m_changed.notify_one();
    }

    /// What is in the queue is still handed out; nothing more gets in.
    void close() {
        const std::lock_guard lock(m_mutex);
        m_closed = true;
        m_changed.notify_one();
    }

    /// Waits for the next item; nothing once the queue is closed and empty.
    std::optional<Item> pop() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_closed || !m_items.empty(); });
        if (m_items.empty()) return std::nullopt;
        std::optional<Item> item = std::move(m_items.front());
        m_items.pop_front();
        return item;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Item> m_items;
    bool m_closed = false;
};

}  // namespace orbit::net
