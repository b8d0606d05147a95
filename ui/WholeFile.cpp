#include "ui/WholeFile.h"
#include "ui/Error.h"
#include "ui/SaveFault.h"
#include <QSaveFile>
#include <QString>

namespace ui {

namespace {

std::string Reason(const QSaveFile& file) { return file.errorString().toStdString(); }

} // namespace

void WriteWholeFile(const std::string& utf8FileName, std::string_view bytes)
{
    QSaveFile file(QString::fromUtf8(utf8FileName.data(), static_cast<qsizetype>(utf8FileName.size())));
    if (!file.open(QIODevice::WriteOnly))
        throw Error("Cannot create file \"" + utf8FileName + "\". " + Reason(file));

    // Uncommitted, the temporary file is removed and the target never touched.
    const auto failedWrite = [&](const std::string& reason) {
        file.cancelWriting();
        throw Error("Cannot write file \"" + utf8FileName + "\". " + reason);
    };
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size)
        failedWrite(Reason(file));
    if (const std::string* reason = detail::InjectedSaveFault(SaveStep::Write))
        failedWrite(*reason);
    // commit() flushes Qt's buffer too, but renames the temporary file over the target
    // even when that flush failed (a full disk): the old file would become an empty
    // one. So the buffer goes out first, and nothing is committed when it fails.
    if (!file.flush())
        failedWrite(Reason(file));
    if (const std::string* reason = detail::InjectedSaveFault(SaveStep::Flush))
        failedWrite(*reason);

    // The rename is what creates the file under its name.
    if (const std::string* reason = detail::InjectedSaveFault(SaveStep::Rename)) {
        file.cancelWriting();
        throw Error("Cannot create file \"" + utf8FileName + "\". " + *reason);
    }
    if (!file.commit())
        throw Error("Cannot create file \"" + utf8FileName + "\". " + Reason(file));
}

} // namespace ui
