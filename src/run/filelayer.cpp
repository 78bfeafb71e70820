#include "run/filelayer.h"

#include <array>
#include <cstdio>

#include "core/words.h"
#include "engine.h"

namespace kalvo {

namespace {

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// Standard data files that the host's data folder may hold (compared in this case, after
// trailing blanks are removed).
constexpr std::array<std::string_view, 21> kHostDataNames = {
    "D_FXPRIV", "D_IDPRIV", "D_VAPRIV", "G_COMPNA", "G_PROFIL", "N_MTLDEF", "N_MTLDIN",
    "N_MTLCDP", "N_MTLJIS", "N_MTLEN",  "N_PARTNO", "N_PRIVI",  "N_PRIVP",  "N_BrelvI",
    "N_BrelvP", "N_STDLAB", "N_STDMTL", "N_STDOPR", "N_STDWLD", "N_STDPRC", "N_HORSUP"};

// Extensions of the installation's language folder.
constexpr std::array<std::string_view, 8> kLanguageExtensions = {"LAN", "ENG", "GER", "FRE",
                                                                 "ITA", "SPA", "CHI", "JPN"};

bool isLanguageExtension(std::string_view ext3) {
    for (auto x : kLanguageExtensions)
        if (ext3 == x) return true;
    return false;
}

bool isHostDataName(std::string_view name) {
    for (auto x : kHostDataNames)
        if (name == x) return true;
    return false;
}

// Open-code letter at position pos (1-based); a blank when the code is shorter.
char codeLetter(std::string_view code, std::size_t pos) {
    return pos <= code.size() ? code[pos - 1] : ' ';
}

// The host learns of every file the layer could not connect, by its full path in the
// form the system names it.
int refuse(Engine& e, std::string_view path, int status) {
    e.run.fileOpenFailed = true;
    e.platform.host.fileOpenFailed(nativePath(path));
    return status;
}

}  // namespace

FileState::FileState() noexcept {
    for (long k = 1; k <= files::kUnitTableSize; ++k) unitNos(k) = 50 + k;
}

bool isReadOnlyExtension(std::string_view extension) {
    const std::string_view ext3 = extension.substr(0, 3);
    return isLanguageExtension(ext3) || ext3 == "RPD" || ext3 == "PDA";
}

bool isIncludeExtension(std::string_view extension) {
    return trimRight(extension).substr(0, 3) == "VMI";
}

std::string PATHNM(Engine& e, std::string_view name, std::string_view extension,
                   std::int64_t locationFlag) {
    const PathBlock& p = e.run.paths;
    const std::string_view bareName = trimRight(name);
    std::string fileName = std::string(bareName) + "." + std::string(trimRight(extension));
    const std::string_view ext3 = extension.substr(0, 3);

    if (ext3 == "TMP") return std::string(p.tempDir.trimmed()) + fileName;
    if (ext3 == "PDA") {
        // The host's data folder first for the listed names. With no data folder there is
        // nothing to look in: the process's current folder is never tried.
        const std::string_view hostData = p.hostDataPath.trimmed();
        if (!hostData.empty() && isHostDataName(bareName)) {
            std::string candidate = std::string(hostData) + std::string(bareName) + ".PDA";
            if (fileExists(candidate)) return candidate;
        }
        fileName = std::string(bareName) + ".PDA";
        if (locationFlag == 1) return std::string(p.installDir.trimmed()) + "DAT\\PDA\\" + fileName;
        return std::string(p.jobDir.trimmed()) + fileName;
    }
    if (ext3 == "RPD") return std::string(p.installDir.trimmed()) + "XEQ\\" + fileName;
    if (isLanguageExtension(ext3))
        return std::string(p.installDir.trimmed()) + "DAT\\LAN\\" + fileName;
    return std::string(p.jobDir.trimmed()) + fileName;
}

bool isWorkFileRunId(std::string_view runId) {
    for (char c : runId) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '_' && c != '-') return false;
    }
    return true;
}

std::string WorkFileName(const Engine& e, std::int64_t unit) {
    if (unit < 0 || unit > 99) return {};
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02d", static_cast<int>(unit));
    return std::string(e.run.paths.runId.view()) + digits + ".TMP";
}

int FILOPN(Engine& e, std::int64_t operation, std::int64_t unit, std::string_view name,
           std::string_view extension, std::int64_t locationMode, std::int64_t recordLength,
           std::int64_t /*recordCount*/, std::string_view openCode) {
    FileState& f = e.files;

    if (operation == 2) {
        const auto disposition =
            codeLetter(openCode, 2) == 'D' ? RecDisposition::Delete : RecDisposition::Keep;
        return f.units.release(unit, disposition);
    }

    if (recordLength == 0) recordLength = files::kDefaultRecordLength;

    // The full path, by the logical extension.
    std::string path;
    if (trimRight(extension) == "TMP") {
        if (unit < 0 || unit > 99) {
            f.lastPath = std::string(e.run.paths.tempDir.trimmed()) +
                         std::string(e.run.paths.runId.view()) + std::to_string(unit) + ".TMP";
            return refuse(e, f.lastPath, recstat::BadArgument);
        }
        const std::string stem = WorkFileName(e, unit);
        path = PATHNM(e, std::string_view(stem).substr(0, stem.size() - 4), "TMP", 2);
    } else if (startsWith(extension, "LAN")) {
        // A blank language is English from the first vocabulary on; a vocabulary missing in
        // the report language is taken from the English one in the same folder.
        if (f.reportLanguageCode.at(1) == ' ') f.reportLanguageCode.assign("ENG");
        path = PATHNM(e, name, f.reportLanguageCode.view(), 1);
        if (!f.units.exists(path)) path = PATHNM(e, name, "ENG", 1);
    } else if (startsWith(extension, "PDA")) {
        // Mode 1: the installation. Otherwise the job folder; mode 4 falls back to the
        // installation when the job folder has no such file.
        path = PATHNM(e, name, extension, locationMode == 1 ? 1 : 2);
        if (locationMode == 4 && !f.units.exists(path)) path = PATHNM(e, name, extension, 1);
    } else {
        path = PATHNM(e, name, extension, 1);
    }
    f.lastPath = path;

    // A path that does not fit its field is refused rather than cut into another name,
    // and a unit is never connected to a default file of its own.
    if (path.size() > files::kMaxPath) return refuse(e, path, ENAMETOOLONG);
    if (path.empty() || path.front() == ' ') return refuse(e, path, recstat::BadArgument);

    RecConnect conn;
    conn.path = path;
    conn.form = codeLetter(openCode, 2) == 'F' ? RecForm::Formatted : RecForm::Unformatted;
    conn.access = codeLetter(openCode, 3) == 'D' ? RecAccess::Direct : RecAccess::Sequential;
    if (codeLetter(openCode, 7) == 'A') conn.access = RecAccess::Append;
    switch (codeLetter(openCode, 5)) {
        case 'O':
            conn.status = RecOpenStatus::Old;
            break;
        case 'S':
            conn.status = RecOpenStatus::Scratch;
            break;
        case 'N':
            // A file written anew (the hand-over files): made afresh and exclusively, so
            // that nothing planted under its predictable name is written through.
            conn.status = RecOpenStatus::New;
            break;
        default:
            conn.status = RecOpenStatus::Unknown;
            break;
    }
    // Unformatted record lengths count in 4-byte words: a direct record is the caller's
    // byte count rounded down to a whole word.
    if (recordLength >= 1)
        conn.recordLength = conn.form == RecForm::Formatted ? recordLength : (recordLength / 4) * 4;
    // Letter 6 "R": the caller only reads the file (the job input file, include files,
    // vocabularies): it is opened for reading alone.
    conn.readOnly = isReadOnlyExtension(extension) || codeLetter(openCode, 6) == 'R';
    // The installation's vocabularies and data files are read many times a run: the run
    // reads each once and reads it again only when it has changed.
    conn.keepInMemory = isReadOnlyExtension(extension);
    // Work files of the temporary folder, which others may write to, are never reached
    // through a symbolic link.
    conn.noFollow = trimRight(extension) == "TMP";
    // Nor is anything but a regular file taken for one: a FIFO planted under its name
    // would take the run's records and give none back. The installation's vocabularies
    // and data files are read only as regular files too: a FIFO among them would hold the
    // run forever.
    conn.regularOnly = conn.noFollow || conn.keepInMemory;
    // A file named from input is read from the job's folder alone, and only a regular file
    // (a device or a FIFO is never read as input).
    conn.ownFolderOnly = isIncludeExtension(extension);
    if (conn.ownFolderOnly) conn.maxLines = files::kIncludeLineRoom;

    const int status = f.units.connect(unit, conn);
    if (status != recstat::Ok) return refuse(e, path, status);
    return recstat::Ok;
}

void fileNotWritten(Engine& e, std::string_view path) {
    e.run.fileWriteFailed = true;
    const std::string native = nativePath(path);
    e.platform.host.log(1, "KALVO - File " + native + " could not be written whole; the run's results are not complete");
    e.platform.host.fileOpenFailed(native);
}

void reportFilesNotWritten(Engine& e) {
    const std::vector<std::string>& failed = e.files.units.filesNotWritten();
    for (std::size_t k = e.files.notWrittenReported; k < failed.size(); ++k) fileNotWritten(e, failed[k]);
    e.files.notWrittenReported = failed.size();
}

int connectJobFile(Engine& e, std::int64_t unit, std::string_view path) {
    FileState& f = e.files;
    f.lastPath = std::string(path);
    if (path.empty() || path.size() > files::kMaxPath) return refuse(e, path, ENAMETOOLONG);
    RecConnect conn;
    conn.path = path;
    conn.form = RecForm::Formatted;
    conn.access = RecAccess::Sequential;
    conn.status = RecOpenStatus::Old;
    conn.recordLength = files::kJobRecordLength;
    conn.readOnly = true;
    conn.exactName = true;
    const int status = f.units.connect(unit, conn);
    if (status != recstat::Ok) return refuse(e, path, status);
    return recstat::Ok;
}

}  // namespace kalvo
