/*
 * Opens an OutputFile, hands it to the caller's body and turns a RunError or a failed allocation
 * into a report and a false result. The retry handler is installed before the body runs and leaves
 * its verdict in `cancelled`, which the catch block reads.
 */
#include "fields/system/GuardedWrite.h"

#include "fields/Program.h"

#include <memory>
#include <new>

namespace marovane {

bool WriteFileGuarded(Program& program, WriterKind kind, const std::string& path, OpenMode mode,
                      const std::function<void(OutputFile&)>& body) {
    std::unique_ptr<OutputFile> file;
    try {
        file = std::make_unique<OutputFile>(path, mode);
    } catch (const RunError& error) {
        ReportWriterOpenError(program, kind, error);
        return false;
    }
    bool cancelled = false;
    file->setRetryHandler([&](const RunError& error) {
        if (AskRetryWrite(program, error)) return true;
        cancelled = program.run.StopRun &&
                    (error.number() == ErrDiskFull || error.number() == ErrTooManyFiles);
        return false;
    });
    try {
        body(*file);
        // Closing flushes the buffer, so a full disk may show up here; success is returned after
        // it, not after the body.
        file->close();
        return true;
    } catch (const RunError& error) {
        // Drops the buffered bytes before the report and the deletion.
        file->abandon();
        if (!(kind == WriterKind::Maxima && cancelled))
            ReportWriteError(program, kind, path, error);
        if (DeletesFailedFile(kind)) DeleteFileQuietly(path);
        return false;
    } catch (const std::bad_alloc&) {
        file->abandon();
        ReportWriteError(program, kind, path, RunError(ErrOutOfMemory));
        if (DeletesFailedFile(kind)) DeleteFileQuietly(path);
        return false;
    }
}

} // namespace marovane
