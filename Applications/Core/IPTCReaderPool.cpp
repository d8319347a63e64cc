#include "IPTCReaderPool.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <thread>
#include <vector>

#include "IPTCFileName.h"
#include "IPTCMessages.h"
#include "IPTCReaderMessage.h"

namespace {

using Clock = std::chrono::steady_clock;

// Sanitizer builds reserve terabytes of address space up front: there the
// memory limit would stop every helper at its start.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kLimitAddressSpace = false;
#else
constexpr bool kLimitAddressSpace = true;
#endif

XpError StopCause(int status)
{
    if (WIFSIGNALED(status)) {
        std::string name = strsignal(WTERMSIG(status));
        if (!name.empty() && name.compare(0, 3, "CPU") != 0)
            name[0] = char(std::tolower(static_cast<unsigned char>(name[0])));
        return XpError(XpErrorCode::ReaderStopped, WTERMSIG(status), name);
    }
    return XpError(XpErrorCode::ReaderStopped, 0, "exit status " + std::to_string(WEXITSTATUS(status)));
}

// What a helper answered for one file, or why it gave no answer.
struct Reply {
    XpError error;
    QByteArray payload;
};

// Whether an answer's payload is one the caller can decode.
using Valid = std::function<bool(const QByteArray&)>;

// One helper process and the file it is reading.
class Helper {
public:
    Helper() = default;
    Helper(const Helper&) = delete;
    Helper& operator=(const Helper&) = delete;
    ~Helper() { stop(); }

    bool start(const QByteArray& program, const IPTCReaderPool::Options& options)
    {
        int pair[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
            return false;
        char* const argv[] = {const_cast<char*>(program.constData()), nullptr};
        const rlimit memory{rlim_t(options.memoryBytes), rlim_t(options.memoryBytes)};
        const pid_t parent = ::getpid();
        const pid_t pid = ::fork();
        if (pid < 0) {
            ::close(pair[0]);
            ::close(pair[1]);
            return false;
        }
        if (pid == 0) {
            // Only async-signal-safe calls until exec.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent)
                ::_exit(127);
            ::dup2(pair[1], 0);
            ::dup2(pair[1], 1);
            ::syscall(SYS_close_range, 3U, ~0U, 0U);
            if (kLimitAddressSpace)
                ::setrlimit(RLIMIT_AS, &memory);
            const rlimit noCore{0, 0};
            ::setrlimit(RLIMIT_CORE, &noCore);
            ::execv(argv[0], argv);
            ::_exit(127);
        }
        ::close(pair[1]);
        m_fd = pair[0];
        m_pid = pid;
        return true;
    }

    bool alive() const { return m_pid > 0; }
    bool busy() const { return !m_inFlight.empty(); }
    size_t load() const { return m_inFlight.size(); }
    int fd() const { return m_fd; }
    pid_t pid() const { return m_pid; }
    // The file being read now: the first one handed over and not answered.
    qsizetype index() const { return m_inFlight.front(); }
    Clock::time_point deadline() const { return m_deadline; }

    // Hands a file over; several may wait in the helper's queue, so that it
    // never waits for the next one.
    bool send(qsizetype index, const QByteArray& frame, Clock::duration limit)
    {
        if (m_inFlight.empty())
            m_deadline = Clock::now() + limit;
        m_inFlight.push_back(index);
        qsizetype done = 0;
        while (done < frame.size()) {
            const ssize_t sent = ::send(m_fd, frame.constData() + done, size_t(frame.size() - done), MSG_NOSIGNAL);
            if (sent < 0 && errno == EINTR)
                continue;
            if (sent <= 0)
                return false;
            done += sent;
        }
        return true;
    }

    // Reads what the helper sent: the answers complete so far, in the
    // order the files were handed over. False when the helper is gone or
    // broke the protocol.
    bool receive(std::vector<std::pair<qsizetype, Reply>>& answers, Clock::duration limit, const Valid& valid)
    {
        char chunk[65536];
        const ssize_t got = ::recv(m_fd, chunk, sizeof chunk, MSG_DONTWAIT);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            return true;
        if (got <= 0)
            return false;
        m_input.append(chunk, got);
        for (;;) {
            QByteArray payload;
            const int taken = IPTCReaderMessage::takeFrame(m_input, payload);
            if (taken == 0)
                return true;
            if (taken < 0 || m_inFlight.empty() || !valid(payload))
                return false;
            answers.emplace_back(m_inFlight.front(), Reply{XpError(), std::move(payload)});
            m_inFlight.pop_front();
            m_deadline = Clock::now() + limit;
        }
    }

    // Every file in hand, the one being read first.
    std::deque<qsizetype> takeAll()
    {
        std::deque<qsizetype> all;
        all.swap(m_inFlight);
        return all;
    }

    // The files handed over after the one being read, to be handed to
    // another helper once this one has ended.
    std::deque<qsizetype> takeQueued()
    {
        std::deque<qsizetype> queued;
        if (!m_inFlight.empty())
            queued.assign(m_inFlight.begin() + 1, m_inFlight.end());
        m_inFlight.clear();
        return queued;
    }

    // Ends the helper; the cause of its end, when it ended on its own. The
    // files in hand stay for takeQueued().
    XpError stop(bool kill = true)
    {
        XpError cause;
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        if (m_pid > 0) {
            if (kill)
                ::kill(m_pid, SIGKILL);
            int status = 0;
            while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) { }
            cause = StopCause(status);
        }
        m_pid = -1;
        m_input.clear();
        return cause;
    }

    // The helper broke off: its cause, from how it ended.
    XpError crashed()
    {
        // It may still be closing down; a protocol breach ends it here.
        ::shutdown(m_fd, SHUT_RDWR);
        int status = 0;
        for (int i = 0; i < 100; ++i) {
            const pid_t done = ::waitpid(m_pid, &status, WNOHANG);
            if (done == m_pid) {
                m_pid = -1;
                XpError cause = StopCause(status);
                stop();
                return cause;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        stop();
        return XpError(XpErrorCode::ReaderFailed);
    }

private:
    int m_fd = -1;
    pid_t m_pid = -1;
    std::deque<qsizetype> m_inFlight;
    Clock::time_point m_deadline;
    QByteArray m_input;
};

int CoreCount()
{
    const unsigned cores = std::thread::hardware_concurrency();
    return cores ? int(cores) : 1;
}

// Hands each file's frame to the helpers and gives each reply, in the files'
// order, as it comes; a helper that ends gives the file it was on its cause.
bool RunFrames(const IPTCReaderPool::Options& options, qsizetype count,
               const std::function<QByteArray(qsizetype)>& frame, const Valid& valid,
               const std::function<void(qsizetype, const Reply&)>& deliver, int queue, const std::atomic<bool>* cancel)
{
    if (::access(options.program.constData(), X_OK) != 0) {
        const XpError cause(XpErrorCode::ReaderMissing, 0, options.program.toStdString());
        for (qsizetype i = 0; i < count; ++i)
            deliver(i, Reply{cause, {}});
        return true;
    }
    const auto timeLimit = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(options.seconds));
    const XpError lateCause(XpErrorCode::ReaderTimedOut, options.seconds);
    const size_t kQueue = size_t(std::max(queue, 1));
    // Answers wait here until every earlier one has been given; the window
    // keeps that wait, and so the memory, small.
    const qsizetype window = qsizetype(options.jobs) * qsizetype(kQueue) * 4;
    std::map<qsizetype, Reply> waiting;
    std::vector<std::unique_ptr<Helper>> helpers;
    for (int i = 0; i < options.jobs && i < count; ++i)
        helpers.push_back(std::make_unique<Helper>());

    std::deque<qsizetype> again; // handed back by a helper that ended
    qsizetype next = 0;
    qsizetype given = 0;
    const auto answer = [&](qsizetype index, Reply reply) {
        waiting.emplace(index, std::move(reply));
        for (auto it = waiting.find(given); it != waiting.end(); it = waiting.find(given)) {
            deliver(given, it->second);
            waiting.erase(it);
            ++given;
        }
    };
    // A helper ended with files in hand: the one it was reading gets the
    // cause, the rest go to another helper. One that ended with none (it
    // broke the protocol after its last answer) costs no file.
    const auto ended = [&](Helper& helper, const XpError& cause) {
        if (!helper.busy()) {
            helper.stop();
            return;
        }
        const qsizetype culprit = helper.index();
        const std::deque<qsizetype> queued = helper.takeQueued();
        again.insert(again.begin(), queued.begin(), queued.end());
        answer(culprit, Reply{cause, {}});
    };

    while (given < count) {
        if (cancel && cancel->load())
            return false;
        // Hand out work to helpers with room in their queue, starting them
        // as needed.
        for (auto& helper : helpers) {
            while (helper->load() < kQueue && (!again.empty() || (next < count && next < given + window))) {
                if (!helper->alive() && !helper->start(options.program, options)) {
                    const XpError cause(XpErrorCode::ReaderNotStarted, errno);
                    answer(again.empty() ? next++ : again.front(), Reply{cause, {}});
                    if (!again.empty())
                        again.pop_front();
                    continue;
                }
                qsizetype index;
                if (!again.empty()) {
                    index = again.front();
                    again.pop_front();
                } else {
                    index = next++;
                }
                if (options.onHandOver)
                    options.onHandOver(helper->pid(), index);
                const bool wasIdle = !helper->busy();
                if (!helper->send(index, frame(index), timeLimit)) {
                    // Gone before it got the file: the answers it wrote
                    // first still count, and a file it never started on
                    // goes to its successor unblamed.
                    std::vector<std::pair<qsizetype, Reply>> answers;
                    while (helper->busy() && helper->receive(answers, timeLimit, valid) && !answers.empty()) {
                        for (auto& [answered, reply] : answers)
                            answer(answered, std::move(reply));
                        answers.clear();
                    }
                    for (auto& [answered, reply] : answers)
                        answer(answered, std::move(reply));
                    if (wasIdle || (helper->busy() && helper->index() == index)) {
                        const std::deque<qsizetype> unread = helper->takeAll();
                        again.insert(again.begin(), unread.begin(), unread.end());
                        helper->stop();
                    } else {
                        ended(*helper, helper->crashed());
                    }
                    break;
                }
            }
        }

        std::vector<pollfd> polled;
        std::vector<Helper*> owners;
        Clock::time_point soonest = Clock::now() + std::chrono::milliseconds(100);
        for (auto& helper : helpers) {
            if (!helper->busy())
                continue;
            polled.push_back({helper->fd(), POLLIN, 0});
            owners.push_back(helper.get());
            soonest = std::min(soonest, helper->deadline());
        }
        if (polled.empty())
            continue;
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(soonest - Clock::now()).count();
        const int ready = ::poll(polled.data(), nfds_t(polled.size()), int(std::max<long long>(wait, 0) + 1));
        if (ready < 0 && errno != EINTR)
            return false;
        for (size_t i = 0; i < polled.size(); ++i) {
            Helper* helper = owners[i];
            if (polled[i].revents) {
                std::vector<std::pair<qsizetype, Reply>> answers;
                const bool healthy = helper->receive(answers, timeLimit, valid);
                for (auto& [index, reply] : answers)
                    answer(index, std::move(reply));
                if (!healthy)
                    ended(*helper, helper->crashed());
            }
            if (helper->busy() && Clock::now() >= helper->deadline()) {
                // An answer that came in since the poll still counts.
                std::vector<std::pair<qsizetype, Reply>> answers;
                const bool healthy = helper->receive(answers, timeLimit, valid);
                for (auto& [index, reply] : answers)
                    answer(index, std::move(reply));
                if (!healthy) {
                    ended(*helper, helper->crashed());
                } else if (helper->busy() && answers.empty()) {
                    ended(*helper, lateCause);
                    helper->stop();
                }
            }
        }
    }
    return true;
}

} // namespace

IPTCReaderPool::IPTCReaderPool() : IPTCReaderPool(Options()) { }

IPTCReaderPool::IPTCReaderPool(Options options) : m_options(std::move(options))
{
    if (m_options.jobs <= 0)
        m_options.jobs = CoreCount();
    if (m_options.program.isEmpty())
        m_options.program = helperProgram();
}

IPTCReaderPool::~IPTCReaderPool() = default;

QByteArray IPTCReaderPool::helperProgram()
{
    char self[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return QByteArray();
    QByteArray folder(self, length);
    folder.truncate(folder.lastIndexOf('/'));
    // bin/ and libexec/ side by side, in the build tree as when installed.
    return folder + "/../libexec/tagwell/tagwell-reader";
}

bool IPTCReaderPool::run(const QStringList& paths, const QList<int>* only, const Done& done,
                         const std::atomic<bool>* cancel)
{
    return runItems(paths, nullptr, only, done, cancel);
}

bool IPTCReaderPool::runContents(const QStringList& paths, const QList<QByteArray>& contents, const QList<int>* only,
                                 const Done& done)
{
    return runItems(paths, &contents, only, done, nullptr);
}

bool IPTCReaderPool::runItems(const QStringList& paths, const QList<QByteArray>* contents, const QList<int>* only,
                              const Done& done, const std::atomic<bool>* cancel)
{
    const auto frame = [&](qsizetype index) {
        IPTCReaderMessage::Request request;
        request.path = IPTCFileName::encode(paths[index]);
        if (contents) {
            request.inMemory = true;
            request.content = contents->at(index);
        }
        if (only) {
            request.allFields = false;
            request.only = *only;
        }
        return IPTCReaderMessage::encodeRequest(request);
    };
    const auto valid = [](const QByteArray& payload) {
        IPTCPhotoData data;
        return IPTCReaderMessage::decodeAnswer(payload, data);
    };
    const auto deliver = [&done](qsizetype index, const Reply& reply) {
        IPTCPhotoData data;
        if (!reply.error.ok() || !IPTCReaderMessage::decodeAnswer(reply.payload, data))
            data = IPTCPhotoData::failure(reply.error.ok() ? XpError(XpErrorCode::ReaderFailed) : reply.error);
        done(index, data);
    };
    // Files sent as bytes go one at a time: a queue of them could fill the
    // socket while the helper waits to write an answer.
    return RunFrames(m_options, paths.size(), frame, valid, deliver, contents ? 1 : m_options.queue, cancel);
}

bool IPTCReaderPool::apply(const QStringList& paths, const IPTCPhotoWriter::Request& request, const Applied& done,
                           const std::atomic<bool>* cancel)
{
    const auto frame = [&](qsizetype index) {
        return IPTCReaderMessage::encodeApply(IPTCFileName::encode(paths[index]), request);
    };
    const auto valid = [](const QByteArray& payload) {
        IPTCPhotoWriter::Outcome outcome;
        return IPTCReaderMessage::decodeOutcome(payload, outcome);
    };
    const auto deliver = [&](qsizetype index, const Reply& reply) {
        IPTCPhotoWriter::Outcome outcome;
        if (!reply.error.ok() || !IPTCReaderMessage::decodeOutcome(reply.payload, outcome)) {
            // A helper that died on the way leaves the photo as it was; a
            // file it had begun beside it goes too.
            IPTCPhotoWriter::removeLeftovers(paths[index]);
            outcome = IPTCPhotoWriter::Outcome();
            outcome.status = IPTCPhotoWriter::Status::Skipped;
            outcome.cause = IPTCMessages::cause(reply.error.ok() ? XpError(XpErrorCode::ReaderFailed) : reply.error);
        }
        outcome.path = paths[index];
        done(index, outcome);
    };
    return RunFrames(m_options, paths.size(), frame, valid, deliver, 1, cancel);
}

IPTCReaderPool::Options IPTCReaderPool::writerOptions()
{
    Options options;
    // A writer mostly waits for its file to reach the disk: two per core
    // keep the disk and the cores busy.
    options.jobs = 2 * CoreCount();
    options.memoryBytes = quint64(3) << 30;
    options.seconds = 120;
    return options;
}

IPTCPhotoData IPTCReaderPool::readOne(const QString& path, const QList<int>* only)
{
    Options options;
    options.jobs = 1;
    IPTCReaderPool pool(options);
    IPTCPhotoData result;
    pool.run({path}, only, [&result](qsizetype, const IPTCPhotoData& data) { result = data; });
    return result;
}
