/*
 * Finds the game's data, save and base folders and maps game-relative paths onto them. It also
 * writes files atomically through a temporary file and a rename, and copies or clears save folders
 * for recordings. FoldersSetSave must run before FoldersInit, because FoldersInit puts the
 * override over the resolved folders and then sweeps leftover temporaries from that save folder.
 * sys_GamePath turns backslashes into slashes and sends "DATA/" and "Save/" paths to the resolved
 * folders; the atomic writer and the other sys_ calls build on these folders.
 */
#include "platform/common/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/system.h"
#include "platform/text_encoding.h"

namespace {

// Used until FoldersInit replaces it, so early paths resolve against the working directory.
GameFolders g_Folders = {"DATA", "Save", "."};
// Empty means no override.
std::string g_SaveOverride;  // a replay's copy of a recording's saves

bool IsDir(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Creates a folder and its parents; true when it exists afterwards.
bool MakeDirs(const std::string& path) {
    // An empty path counts as existing. For "a/b/c" the parents are made first ("a", then "a/b");
    // slash > 0 stops the climb at the root of an absolute path.
    if (path.empty() || IsDir(path)) return true;
    size_t slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !MakeDirs(path.substr(0, slash))) return false;
    return mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
}

// Writes all of it, riding over short writes and interrupted calls.
bool WriteAll(int fd, const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = write(fd, p, size);
        // An interrupted call is retried, and a write of zero bytes counts as a failure so the
        // loop cannot spin.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= size_t(n);
    }
    return true;
}

}  // namespace

GameFolders ResolveGameFolders(const char* exeDir, const char* gameDir, const char* xdgDataHome,
                               const char* home) {
    GameFolders f;
    // A given game folder holds DATA and Save directly; no installed tree is looked for.
    if (gameDir && *gameDir) {
        f.base = gameDir;
        f.data = f.base + "/DATA";
        f.save = f.base + "/Save";
        return f;
    }
    std::string exe = exeDir && *exeDir ? exeDir : ".";
    f.base = exe;
    f.data = exe + "/DATA";
    f.save = exe + "/Save";
    std::string installed = exe + "/../share/miravel2/DATA";
    // Used only when there is no DATA beside the executable but an installed tree exists. For
    // example, exe /usr/bin with HOME=/home/u gives save /home/u/.local/share/miravel2/Save.
    if (!IsDir(f.data) && IsDir(installed)) {
        f.data = installed;
        std::string dataHome;
        // XDG_DATA_HOME counts only when absolute; otherwise HOME/.local/share is used, or
        // ./.local/share without HOME.
        if (xdgDataHome && xdgDataHome[0] == '/')
            dataHome = xdgDataHome;
        else
            dataHome = std::string(home && *home ? home : ".") + "/.local/share";
        f.base = dataHome + "/miravel2";
        f.save = f.base + "/Save";
    }
    return f;
}

std::string ExecutableDir() {
    char buf[4096];
    // readlink does not add a terminator, so one byte is kept for it; a failure or empty result
    // gives ".".
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    buf[n] = '\0';
    char* slash = strrchr(buf, '/');
    if (!slash) return ".";
    // An executable at the root gives "/" rather than an empty folder.
    if (slash == buf) return "/";
    *slash = '\0';
    return buf;
}

// A write cut off before its rename (the game killed, the power gone) leaves its temporary
// "NAME.tmpXXXXXX" beside the still whole NAME; such leftovers are removed at start so that
// they do not pile up in the save folder.
void RemoveLeftTemporaries(const std::string& dir) {
    DIR* d = opendir(dir.c_str());
    if (!d) return;
    while (const dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        const size_t at = name.rfind(".tmp");
        // Matches a name ending in ".tmp" plus exactly six characters, with something before it:
        // the shape mkstemp gives in sys_WriteFileAtomic.
        if (at == std::string::npos || at == 0 || name.size() != at + 4 + 6) continue;
        const std::string path = dir + "/" + name;
        struct stat st;
        // lstat keeps links and folders out; only regular files are removed.
        if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) unlink(path.c_str());
    }
    closedir(d);
}

void FoldersInit(const char* gameDir) {
    g_Folders = ResolveGameFolders(ExecutableDir().c_str(), gameDir, getenv("XDG_DATA_HOME"), getenv("HOME"));
    if (!g_SaveOverride.empty()) g_Folders.save = g_SaveOverride;
    RemoveLeftTemporaries(g_Folders.save);
}

void FoldersSetSave(const std::string& saveFolder) {
    g_SaveOverride = saveFolder;
}

bool CopyFolderFiles(const std::string& from, const std::string& to, std::string* err) {
    // Larger files, and entries that are not regular files, are skipped without an error.
    const size_t kLargest = 4 << 20;  // the save folder holds small files only
    DIR* dir = opendir(from.c_str());
    if (!dir) {
        // No save folder yet (a first start): nothing to copy, an empty copy.
        if (errno == ENOENT && MakeDirs(to)) return true;
        *err = from + ": " + strerror(errno);
        return false;
    }
    bool ok = MakeDirs(to);
    if (!ok) *err = to + ": " + strerror(errno);
    while (ok) {
        // Reset so the message below shows this entry's failure; a failure that sets no errno,
        // such as a short read, is reported as EIO.
        errno = 0;
        const dirent* e = readdir(dir);
        if (!e) break;
        const std::string src = from + "/" + e->d_name;
        struct stat st;
        // stat follows links, so a link to a regular file is copied as a file.
        if (stat(src.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || size_t(st.st_size) > kLargest) continue;
        std::string bytes(size_t(st.st_size), '\0');
        FILE* in = fopen(src.c_str(), "rb");
        const bool read = in && fread(&bytes[0], 1, bytes.size(), in) == bytes.size();
        if (in) fclose(in);
        FILE* out = read ? fopen((to + "/" + e->d_name).c_str(), "wb") : nullptr;
        // The first failed copy ends the loop; files already copied stay in place.
        ok = out && fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
        if (out && fclose(out) != 0) ok = false;
        if (!ok) *err = std::string(e->d_name) + ": " + strerror(errno ? errno : EIO);
    }
    closedir(dir);
    return ok;
}

// Removes the regular files of a folder (an earlier recording's saves), not its folders.
static void RemoveFolderFiles(const std::string& folder) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* e = readdir(dir)) {
        const std::string path = folder + "/" + e->d_name;
        struct stat st;
        if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) unlink(path.c_str());
    }
    closedir(dir);
}

bool sys_CopySaveFolder(const char* to, char* err, size_t errSize) {
    std::string why;
    // Old files are cleared first so the copy holds only the current saves.
    RemoveFolderFiles(to ? to : "");
    if (CopyFolderFiles(g_Folders.save, to ? to : "", &why)) return true;
    if (err && errSize) snprintf(err, errSize, "%s", why.c_str());
    return false;
}

const char* sys_GamePath(const char* rel, char* out, size_t outSize) {
    if (!out || outSize == 0) return out;
    out[0] = '\0';
    if (!rel) return out;
    std::string r = rel;
    for (char& c : r)
        if (c == '\\') c = '/';
    std::string path;
    // For example, "DATA\bgm\a.mid" becomes "DATA/bgm/a.mid" and then data + "/bgm/a.mid", since
    // substr(4) keeps the slash.
    if (r.compare(0, 5, "DATA/") == 0)
        path = g_Folders.data + r.substr(4);
    else if (r.compare(0, 5, "Save/") == 0)
        path = g_Folders.save + r.substr(4);
    else if (!r.empty() && r[0] == '/')
        path = r;
    else
        path = g_Folders.base + "/" + r;
    // A path that does not fit is given as empty rather than cut into another name.
    if (path.size() < outSize) memcpy(out, path.c_str(), path.size() + 1);
    return out;
}

bool sys_WriteFileAtomic(const char* rel, const void* data, size_t size) {
    char pathBuf[4096];
    // Empty when rel was null or the full path did not fit in 4096 bytes.
    std::string path = sys_GamePath(rel, pathBuf, sizeof pathBuf);
    if (path.empty() || (size > 0 && !data)) return false;
    size_t slash = path.find_last_of('/');
    // "/x" gives "/", and a name with no slash gives ".".
    std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    if (!MakeDirs(dir)) return false;
    std::string tmp = path + ".tmpXXXXXX";
    // mkstemp replaces XXXXXX in tmp itself, so tmp names the file created.
    int fd = mkstemp(&tmp[0]);
    if (fd < 0) return false;
    fchmod(fd, 0644);  // an ordinary file, not mkstemp's private one
    // The data is synced before the rename so the new name never points at unwritten bytes; close
    // runs even when writing failed.
    bool ok = WriteAll(fd, data, size) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    // The rename replaces the old file in one step, so readers see either the old file whole or
    // the new one whole.
    if (ok) ok = rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        unlink(tmp.c_str());
        return false;
    }
    // The rename itself is made durable by syncing the folder.
    int dfd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        fsync(dfd);
        close(dfd);
    }
    return true;
}

const char* sys_ScreenshotFolder(char* out, size_t outSize) {
    if (!out || outSize == 0) return out;
    out[0] = '\0';
    std::string pictures;
    const char* xdg = getenv("XDG_PICTURES_DIR");
    const char* home = getenv("HOME");
    // An absolute, existing XDG_PICTURES_DIR comes first, then HOME/Pictures; the miravel2
    // subfolder goes under whichever is found.
    if (xdg && xdg[0] == '/' && IsDir(xdg))
        pictures = xdg;
    else if (home && *home && IsDir(std::string(home) + "/Pictures"))
        pictures = std::string(home) + "/Pictures";
    // With no pictures folder, screenshots go to a sibling of the save folder.
    std::string dir = pictures.empty() ? g_Folders.save + "/../screenshots" : pictures + "/miravel2";
    // If the subfolder under pictures cannot be made, the save-side folder is tried instead.
    if (!MakeDirs(dir) && !pictures.empty()) dir = g_Folders.save + "/../screenshots";
    if (!MakeDirs(dir)) return out;
    if (dir.size() < outSize) memcpy(out, dir.c_str(), dir.size() + 1);
    return out;
}

void sys_DebugOutput(const char* sjis) {
#if defined(MIRAVEL_PLATFORM_DEBUG)
    // Only debug builds print, converting the Shift JIS text to UTF-8; other builds drop it.
    if (sjis) fputs(SjisToUtf8(sjis).c_str(), stderr);
#else
    (void)sjis;
#endif
}
