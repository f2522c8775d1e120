// orvo_link_planter: a hostile user of a render folder and a print spool, as
// a process of its own for the tests and benchmarks. It watches both folders
// and, as soon as the renderer makes one of its own files, puts a symbolic
// link to a file of the victims folder in its place:
//
//   temp     the hidden temporary PDF ".<name>-<hex>.tmp.pdf" in the render
//            folder is replaced by a link;
//   final    the finished PDF in the render folder is replaced by a link;
//   sidecar  a link is planted, over and over until the description exists,
//            at "<payload>.job.json.tmp" beside a payload in the spool.
//
//   orvo_link_planter --rendered DIR --spool DIR --victims DIR --kinds LIST
//                     [--by-job] [--victims-per-kind N] [--seconds N]
//
// The links name the victims "<kind>-<k>" in turn (k below N, 16 by default).
// With --by-job each job, told by the first "J<number>" in a file name, is
// met with one of the kinds: number modulo the count of kinds (the kind
// "none" leaves the job alone); a payload in the spool belongs to the job
// whose file came last to the render folder. The planter
// stops after --seconds (60 by default) or at SIGTERM and then prints how
// many links it planted of each kind.

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <regex>
#include <set>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

volatile std::sig_atomic_t stopAsked = 0;

void onSignal(int)
{
    stopAsked = 1;
}

struct Planter
{
    int renderedFd = -1;
    int spoolFd = -1;
    std::string victims;
    std::vector<std::string> kinds;
    bool byJob = false;
    int perKind = 16;
    std::chrono::steady_clock::time_point deadline;
    std::map<std::string, int> planted;
    std::map<std::string, int> next;
    // Render-folder names met already: each is met once.
    std::set<std::string> seen;
    long currentJob = -1;
    const std::regex temp{R"(^\..+-[0-9a-f]{16}\.tmp\.pdf$)"};
    const std::regex payload{R"(^(\d{8}T\d{9}Z-file-spool-[0-9a-f-]{36}\.[A-Za-z0-9]+)(\.tmp)?$)"};

    bool over() const { return stopAsked || std::chrono::steady_clock::now() >= deadline; }

    std::string victim(const std::string &kind)
    {
        const int k = next[kind]++ % perKind;
        return victims + "/" + kind + "-" + std::to_string(k);
    }

    // Whether the file `name` is to be met with `kind`.
    bool meets(const std::string &name, const std::string &kind) const
    {
        bool listed = false;
        for (const std::string &k : kinds)
            listed = listed || k == kind;
        if (!listed)
            return false;
        if (!byJob)
            return true;
        // A payload's name does not tell its job: it is the job whose PDF
        // came last (jobs render one after the other).
        const long number = kind == "sidecar" ? currentJob : jobOf(name);
        return number >= 0 && kinds[std::size_t(number) % kinds.size()] == kind;
    }

    // The number of the first "J<digits>" in the name, -1 when none.
    static long jobOf(const std::string &name)
    {
        for (std::size_t at = name.find('J'); at != std::string::npos; at = name.find('J', at + 1)) {
            if (at + 1 < name.size() && name[at + 1] >= '0' && name[at + 1] <= '9')
                return std::strtol(name.c_str() + at + 1, nullptr, 10);
        }
        return -1;
    }

    static bool endsWith(const std::string &name, const char *tail)
    {
        const std::size_t size = std::strlen(tail);
        return name.size() >= size && name.compare(name.size() - size, size, tail) == 0;
    }

    static bool regularAt(int folder, const std::string &name)
    {
        struct stat entry;
        return fstatat(folder, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(entry.st_mode);
    }

    static bool existsAt(int folder, const std::string &name)
    {
        struct stat entry;
        return fstatat(folder, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0;
    }

    // The link kept ready for the next replacement of `kind` in `folder`.
    std::string spare(int folder, const std::string &kind)
    {
        const std::string name = ".plant-" + std::to_string(getpid()) + "-" + kind;
        struct stat entry;
        if (fstatat(folder, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0)
            symlinkat(victim(kind).c_str(), folder, name.c_str());
        return name;
    }

    // Puts a link in the place of the regular file `name`, in one rename.
    void replace(int folder, const std::string &name, const std::string &kind)
    {
        const std::string link = spare(folder, kind);
        if (regularAt(folder, name) && renameat(folder, link.c_str(), folder, name.c_str()) == 0)
            ++planted[kind];
        spare(folder, kind);
    }

    void removeSpares()
    {
        for (const std::string &kind : kinds) {
            const std::string name = ".plant-" + std::to_string(getpid()) + "-" + kind;
            unlinkat(renderedFd, name.c_str(), 0);
        }
    }

    // A finished PDF is met only as it arrives (`arriving`), never one that
    // lay there before.
    void renderedName(const std::string &name, bool arriving)
    {
        // The cheap tests first: a finished PDF is met as fast as it can be.
        if (name.empty() || !endsWith(name, ".pdf") || seen.count(name))
            return;
        if (name[0] != '.') {
            if (!arriving)
                return;
            seen.insert(name);
            currentJob = jobOf(name);
            if (meets(name, "final"))
                replace(renderedFd, name, "final");
        } else if (std::regex_match(name, temp)) {
            seen.insert(name);
            currentJob = jobOf(name);
            if (meets(name, "temp"))
                replace(renderedFd, name, "temp");
        }
    }

    // Plants the description's temporary name until the description exists
    // or its payload is gone.
    void spoolName(const std::string &name)
    {
        std::smatch found;
        if (!std::regex_match(name, found, payload) || !meets(name, "sidecar"))
            return;
        const std::string base = found[1].str();
        const std::string description = base + ".job.json";
        const std::string temporary = description + ".tmp";
        const std::string target = victim("sidecar");
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!over() && std::chrono::steady_clock::now() < until && !existsAt(spoolFd, description)
               && (existsAt(spoolFd, base) || existsAt(spoolFd, base + ".tmp"))) {
            if (symlinkat(target.c_str(), spoolFd, temporary.c_str()) == 0)
                ++planted["sidecar"];
        }
    }

    void scan(int folder, bool rendered)
    {
        const int fd = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return;
        DIR *dir = fdopendir(fd);
        if (!dir) {
            close(fd);
            return;
        }
        std::vector<std::string> names;
        while (const dirent *item = readdir(dir))
            names.emplace_back(item->d_name);
        closedir(dir);
        for (const std::string &name : names) {
            if (rendered)
                renderedName(name, false);
            else
                spoolName(name);
        }
    }
};

int openFolder(const char *path)
{
    const int fd = open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        std::fprintf(stderr, "orvo_link_planter: cannot open %s: %s\n", path, std::strerror(errno));
    return fd;
}

} // namespace

int main(int argc, char **argv)
{
    Planter planter;
    const char *rendered = nullptr;
    const char *spool = nullptr;
    int seconds = 60;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const char *value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (option == "--by-job") {
            planter.byJob = true;
            continue;
        }
        if (!value) {
            std::fprintf(stderr, "orvo_link_planter: %s needs a value\n", option.c_str());
            return 2;
        }
        ++i;
        if (option == "--rendered")
            rendered = value;
        else if (option == "--spool")
            spool = value;
        else if (option == "--victims")
            planter.victims = value;
        else if (option == "--seconds")
            seconds = std::atoi(value);
        else if (option == "--victims-per-kind")
            planter.perKind = std::max(1, std::atoi(value));
        else if (option == "--kinds") {
            std::string list = value;
            for (std::size_t start = 0; start <= list.size();) {
                const std::size_t comma = list.find(',', start);
                const std::string kind = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                if (!kind.empty())
                    planter.kinds.push_back(kind);
                if (comma == std::string::npos)
                    break;
                start = comma + 1;
            }
        } else {
            std::fprintf(stderr, "orvo_link_planter: unknown option %s\n", option.c_str());
            return 2;
        }
    }
    if (!rendered || !spool || planter.victims.empty() || planter.kinds.empty()) {
        std::fprintf(stderr, "usage: orvo_link_planter --rendered DIR --spool DIR --victims DIR --kinds LIST "
                             "[--by-job] [--victims-per-kind N] [--seconds N]\n");
        return 2;
    }
    planter.renderedFd = openFolder(rendered);
    planter.spoolFd = openFolder(spool);
    if (planter.renderedFd < 0 || planter.spoolFd < 0)
        return 2;
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);
    planter.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);

    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    const int renderedWatch = inotify_add_watch(watch, rendered, IN_CREATE | IN_MOVED_TO);
    const int spoolWatch = inotify_add_watch(watch, spool, IN_CREATE | IN_MOVED_TO);
    if (watch < 0 || renderedWatch < 0 || spoolWatch < 0) {
        std::fprintf(stderr, "orvo_link_planter: cannot watch the folders: %s\n", std::strerror(errno));
        return 2;
    }
    for (const std::string &kind : planter.kinds) {
        if (kind == "temp" || kind == "final")
            planter.spare(planter.renderedFd, kind);
    }
    std::printf("ready\n");
    std::fflush(stdout);
    alignas(inotify_event) char buffer[64 * 1024];
    while (!planter.over()) {
        pollfd ready{watch, POLLIN, 0};
        // Events first; a full look now and then finds what an event missed.
        if (poll(&ready, 1, 20) <= 0) {
            planter.scan(planter.renderedFd, true);
            planter.scan(planter.spoolFd, false);
            continue;
        }
        const ssize_t size = read(watch, buffer, sizeof buffer);
        for (ssize_t at = 0; at < size;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            at += ssize_t(sizeof(inotify_event) + event->len);
            if (event->len == 0)
                continue;
            if (event->wd == renderedWatch)
                planter.renderedName(event->name, (event->mask & IN_MOVED_TO) != 0);
            else if (event->wd == spoolWatch)
                planter.spoolName(event->name);
        }
    }
    planter.removeSpares();
    std::printf("planted temp=%d final=%d sidecar=%d\n", planter.planted["temp"], planter.planted["final"],
                planter.planted["sidecar"]);
    return 0;
}
