#include "receipts/DevicePrinter.h"

#include <QDir>
#include <QFile>

#ifndef Q_OS_WIN
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>
#endif

namespace {

PrintProblem notTaken(const QString &where, qint64 taken, qint64 total) {
    return Worded([&](Wording wording) {
        return wording
            .translate("Printer",
                       "the printer at %1 took %2 of %3 bytes and no more in time (out of paper, or off?)")
            .arg(where)
            .arg(taken)
            .arg(total);
    });
}

#ifndef Q_OS_WIN

// Writing to a pipe or device whose reader is gone raises SIGPIPE; on this thread it is held back while
// the slip is written and any one raised is taken, so the write fails with EPIPE instead.
class HeldBackSigpipe {
public:
    HeldBackSigpipe() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
    }
    ~HeldBackSigpipe() {
        const timespec none{0, 0};
        while (sigtimedwait(&pipe_, nullptr, &none) > 0) {
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    HeldBackSigpipe(const HeldBackSigpipe &) = delete;
    HeldBackSigpipe &operator=(const HeldBackSigpipe &) = delete;

private:
    sigset_t pipe_;
    sigset_t previous_;
};

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

QString openProblem(const QString &where, int error, Wording wording) {
    switch (error) {
    case ENOENT:
        return wording.translate("Printer", "there is no printer at %1 (unplugged?)").arg(where);
    case ENXIO:
    case ENODEV:
        return wording.translate("Printer", "no printer is connected at %1").arg(where);
    case EACCES:
    case EPERM:
        return wording
            .translate("Printer", "%1 cannot be written by this user (for a USB printer: the group lp)")
            .arg(where);
    case EISDIR:
        return wording.translate("Printer", "%1 is a folder, not a printer (for PDF files: pdf:%1)")
            .arg(where);
    default:
        return wording.translate("Printer", "%1 cannot be opened (%2)").arg(where, qt_error_string(error));
    }
}

PrintProblem goneAway(const QString &where) {
    return Worded([&](Wording wording) {
        return wording.translate("Printer", "the printer at %1 went away during the slip").arg(where);
    });
}

#endif

} // namespace

#ifndef Q_OS_WIN

PrintProblem WriteRawToDevice(const QString &path, const QByteArray &bytes, QDeadlineTimer deadline) {
    const QString where = QDir::toNativeSeparators(path);
    const FileDescriptor fd(::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        const int error = errno;
        return Worded([&](Wording wording) { return openProblem(where, error, wording); });
    }
    const HeldBackSigpipe heldBack;
    qint64 written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(fd.get(), bytes.constData() + written, size_t(bytes.size() - written));
        if (count > 0) {
            written += count;
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && errno == EPIPE)
            return goneAway(where);
        if (count < 0 && errno != EAGAIN) {
            const QString reason = qt_error_string(errno);
            return Worded([&](Wording wording) {
                return wording.translate("Printer", "the printer at %1 failed (%2)").arg(where, reason);
            });
        }
        pollfd ready{fd.get(), POLLOUT, 0};
        const int waited = ::poll(&ready, 1, int(qMax<qint64>(0, deadline.remainingTime())));
        if (waited == 0)
            return notTaken(where, written, bytes.size());
        if (waited > 0 && (ready.revents & (POLLERR | POLLHUP)) != 0)
            return goneAway(where);
    }
    return {};
}

#else

// The device is written as a file; a write that blocks is left to the caller's time-out.
PrintProblem WriteRawToDevice(const QString &path, const QByteArray &bytes, QDeadlineTimer) {
    const QString where = QDir::toNativeSeparators(path);
    QFile device(path);
    if (!device.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return Worded([&](Wording wording) {
            return wording.translate("Printer", "the printer at %1 cannot be opened (%2)")
                .arg(where, device.errorString());
        });
    const qint64 written = device.write(bytes);
    if (written != bytes.size())
        return notTaken(where, qMax<qint64>(0, written), bytes.size());
    return {};
}

#endif
