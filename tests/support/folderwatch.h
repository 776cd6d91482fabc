#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>
#include <poll.h>
#include <sys/inotify.h>
#include <thread>
#include <unistd.h>

namespace brimvale::test
{

// Watches a folder from a thread of its own and runs `action` once, on the first event of `mask` whose
// file name passes `wanted`: the way another program (an editor saving, a sync tool, an attacker) acts
// on a file at the moment the converter touches it. Stops when destroyed.
class FolderWatch
{
  public:
    FolderWatch(const QString& folder, uint32_t mask, std::function<bool(const QString&)> wanted,
                std::function<void(const QString&)> action)
        : m_fd(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK))
    {
        if (m_fd < 0 || ::inotify_add_watch(m_fd, folder.toLocal8Bit().constData(), mask) < 0)
            return;
        if (::pipe(m_stop) != 0)
            return;
        m_thread = std::thread([this, wanted, action] {
            alignas(inotify_event) char buffer[4096];
            pollfd fds[2] = {{m_fd, POLLIN, 0}, {m_stop[0], POLLIN, 0}};
            while (!m_fired && ::poll(fds, 2, -1) > 0 && !(fds[1].revents & POLLIN)) {
                const ssize_t length = ::read(m_fd, buffer, sizeof buffer);
                for (ssize_t at = 0; at < length && !m_fired;) {
                    const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                    const QString name = event->len ? QString::fromLocal8Bit(event->name) : QString();
                    if (!name.isEmpty() && wanted(name)) {
                        action(name);
                        m_fired = true;
                    }
                    at += ssize_t(sizeof(inotify_event) + event->len);
                }
            }
        });
    }
    ~FolderWatch()
    {
        if (m_thread.joinable()) {
            [[maybe_unused]] const ssize_t ignored = ::write(m_stop[1], "x", 1);
            m_thread.join();
            ::close(m_stop[0]);
            ::close(m_stop[1]);
        }
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    bool ready() const { return m_thread.joinable(); }
    bool fired() const { return m_fired; }

  private:
    int m_fd;
    int m_stop[2] = {-1, -1};
    std::atomic<bool> m_fired{false};
    std::thread m_thread;
};

} // namespace brimvale::test
