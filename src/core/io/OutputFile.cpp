// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OutputFile.h"

#include "Destination.h"
#include "PendingTemporary.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kord::io {

namespace {

// Written in pieces of this size.
constexpr std::size_t kBufferBytes = 64 * 1024;

// What the temporary file's name adds to the output's: a leading "." and ".XXXXXX".
constexpr std::size_t kTemporaryExtra = 8;

std::string systemError(const char* what, int error) {
    return std::string(what) + " (" + std::strerror(error) + ")";
}

// umask() tells the old mask only while setting a new one, so the mask is set to 0 and put back at
// once.
mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The longest name the folder takes.
std::size_t longestName(const std::string& folder) {
    // pathconf gives -1 for an error or for no limit. Limits up to kTemporaryExtra fall back to
    // NAME_MAX too, so the subtraction in openReplacement() cannot wrap around.
    const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return limit > static_cast<long>(kTemporaryExtra) ? static_cast<std::size_t>(limit)
                                                      : std::size_t{NAME_MAX};
}

} // namespace

OutputFile::OutputFile(std::string path) : path_(std::move(path)) {}

// After a successful commit() there is nothing left to undo; otherwise the temporary file goes
// with the object.
OutputFile::~OutputFile() {
    discard();
}

std::string OutputFile::open() {
    if (path_.empty() || path_.back() == '/') {
        return "not a file name";
    }
    const Destination destination = destinationOf(path_);
    switch (destination.kind) {
    case Destination::Kind::Descriptor:
        return openDescriptor(destination.descriptor);
    case Destination::Kind::System:
        return openExisting(true);
    case Destination::Kind::Device:
        return openExisting(false);
    case Destination::Kind::Replacement:
        break;
    }
    struct stat target {};
    // stat follows links, so a link to a folder is refused as well; the rename in commit() would
    // otherwise replace that link.
    if (::stat(path_.c_str(), &target) == 0 && S_ISDIR(target.st_mode)) {
        return "it is a folder";
    }
    return openReplacement();
}

std::string OutputFile::openDescriptor(int descriptor) {
    // A duplicate is taken so that closing fd_ leaves the process's own descriptor open.
    fd_ = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    if (fd_ < 0) {
        return descriptor == STDOUT_FILENO ? "standard output cannot be written"
                                           : systemError("cannot open it", errno);
    }
    return {};
}

std::string OutputFile::openExisting(bool inSystemFolder) {
    // Without O_CREAT a name that has vanished is an error, not a new file. O_NOCTTY keeps a
    // terminal opened here from becoming the controlling one.
    fd_ = ::open(path_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) {
        return systemError("cannot open it", errno);
    }
    struct stat opened {};
    // The open descriptor is examined, not the name, which may point elsewhere by now.
    const bool known = ::fstat(fd_, &opened) == 0;
    if (known && S_ISREG(opened.st_mode) && inSystemFolder) {
        if (::ftruncate(fd_, 0) != 0) {
            // Saved first, since closing the descriptor may change errno.
            const int error = errno;
            closeDescriptor();
            return systemError("cannot empty it", error);
        }
        return {};
    }
    // A device found elsewhere may have become a regular file since it was looked at: that one
    // is not written into, it would keep the tail of its old content.
    if (!known || S_ISREG(opened.st_mode) || S_ISDIR(opened.st_mode)) {
        closeDescriptor();
        return "it changed while it was opened";
    }
    return {};
}

std::string OutputFile::openReplacement() {
    const std::string folder = folderOf(path_);
    const std::string name = nameOf(path_);
    if (name.size() > longestName(folder)) {
        return systemError("cannot create it", ENAMETOOLONG);
    }
    // With a limit of 255, a name of 255 bytes keeps its first 247, and the 8 added ones bring it
    // back to 255.
    std::string temporary =
        folder + "/." + name.substr(0, longestName(folder) - kTemporaryExtra) + ".XXXXXX";
    // PATH_MAX counts the terminating null, so a length equal to it is already too long.
    if (temporary.size() >= PATH_MAX) {
        return "the name is too long";
    }
    fd_ = createPendingTemporary(temporary);
    if (fd_ < 0) {
        return systemError("cannot create a file in its folder", errno);
    }
    // Set as soon as the file exists, so that discard() removes it on any later failure.
    replacing_ = true;
    // mkostemp makes the file private; the output gets the permissions a new file gets, or
    // those of the regular file it replaces.
    mode_t mode = 0666 & ~currentUmask();
    struct stat existing {};
    // lstat does not follow a link, so a link at the name gets a new file's permissions, not its
    // target's. With a umask of 022 those are 0644.
    if (::lstat(path_.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        mode = existing.st_mode & 07777;
    }
    if (::fchmod(fd_, mode) != 0) {
        const int error = errno;
        discard();
        return systemError("cannot set its permissions", error);
    }
    return {};
}

void OutputFile::write(std::string_view bytes) {
    if (fd_ < 0) {
        return;
    }
    // With 60 KiB held and 10 KiB arriving, the 60 are written out and the 10 start a new buffer.
    // A piece of 64 KiB or more that does not fit skips the buffer, but only after the flush,
    // which keeps the bytes in order.
    if (buffer_.size() + bytes.size() <= kBufferBytes) {
        buffer_ += bytes;
        return;
    }
    flushBuffer();
    if (bytes.size() < kBufferBytes) {
        buffer_ += bytes;
    } else {
        writeOut(bytes);
    }
}

void OutputFile::flushBuffer() {
    writeOut(buffer_);
    buffer_.clear();
}

// write() may take only part of the bytes, so the loop goes on with the rest, and an interrupted
// call is repeated. After a failure the remaining bytes are dropped, and commit() reports the
// error.
void OutputFile::writeOut(std::string_view bytes) {
    while (!bytes.empty() && writeError_ == 0) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            writeError_ = errno;
        } else {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }
}

std::string OutputFile::commit() {
    if (fd_ < 0) {
        return "it was not opened";
    }
    flushBuffer();
    // Must come before the rename, so that the name never points to data that is not yet on the
    // disk. Descriptors and devices skip it, since pipes and terminals do not support fsync.
    if (writeError_ == 0 && replacing_ && ::fsync(fd_) != 0) {
        writeError_ = errno;
    }
    // An interrupted close is not counted as a failure. Whatever the result, fd_ is cleared next,
    // so that discard() does not close the same number twice.
    if (::close(fd_) != 0 && writeError_ == 0 && errno != EINTR) {
        writeError_ = errno;
    }
    fd_ = -1;
    if (writeError_ != 0) {
        const std::string error = std::strerror(writeError_);
        discard();
        return error;
    }
    if (replacing_) {
        if (!renamePendingTemporary(path_)) {
            const std::string error = systemError("cannot put it in place", errno);
            discard();
            return error;
        }
        // The temporary name is gone now; this keeps the destructor from trying to remove it.
        replacing_ = false;
    }
    return {};
}

void OutputFile::closeDescriptor() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

// May be called repeatedly: each step leaves the state in which the next call finds nothing to do.
void OutputFile::discard() {
    closeDescriptor();
    buffer_.clear();
    if (replacing_) {
        removePendingTemporary();
        replacing_ = false;
    }
}

std::string writeFile(const std::string& path, std::string_view bytes) {
    OutputFile file(path);
    if (std::string error = file.open(); !error.empty()) {
        return error;
    }
    file.write(bytes);
    return file.commit();
}

} // namespace kord::io
