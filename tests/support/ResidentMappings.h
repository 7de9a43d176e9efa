#pragma once
// What the process has resident, by the mapping it sits in (from /proc/self/smaps): the
// C library's main heap ("[heap]"), the nameless anonymous maps (its other heaps, thread
// stacks, a driver's own blocks), each mapped file by its name. A memory test whose
// resident size grew says where, so the failure points at the heap, the maps or a library.
//
//   const support::ResidentMappings before;
//   ...
//   support::ResidentMappings().grownSince(before, 1e6);  // "anonymous maps +32.6 MB"
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace support {

class ResidentMappings {
public:
    ResidentMappings() {
        std::ifstream smaps("/proc/self/smaps");
        std::string line, kind;
        while (std::getline(smaps, line)) {
            std::istringstream fields(line);
            std::string first;
            fields >> first;
            if (first.empty()) continue;
            if (first.back() != ':') {  // a mapping's own line: range, rights, offset, device, inode, name
                std::string skipped, name;
                fields >> skipped >> skipped >> skipped >> skipped;
                std::getline(fields >> std::ws, name);
                kind = name.empty() ? "anonymous maps" : name.front() == '[' ? name : std::filesystem::path(name).filename().string();
            } else if (first == "Rss:") {
                double kilobytes = 0;
                fields >> kilobytes;
                bytes_[kind] += kilobytes * 1024;
            }
        }
    }

    // The mappings that hold at least `least` bytes more than in `before`, most first
    // ("anonymous maps +32.6 MB, [heap] +1.2 MB"); "" when none does.
    std::string grownSince(const ResidentMappings& before, double least) const {
        std::vector<std::pair<double, std::string>> grown;
        for (const auto& [kind, bytes] : bytes_) {
            const auto was = before.bytes_.find(kind);
            const double more = bytes - (was == before.bytes_.end() ? 0 : was->second);
            if (more >= least) grown.emplace_back(more, kind);
        }
        std::sort(grown.rbegin(), grown.rend());
        std::string said;
        for (const auto& [more, kind] : grown) {
            char figure[32];
            std::snprintf(figure, sizeof figure, " +%.1f MB", more / 1e6);
            said += (said.empty() ? "" : ", ") + kind + figure;
        }
        return said;
    }

    // Resident bytes by mapping name.
    const std::map<std::string, double>& bytes() const { return bytes_; }

private:
    std::map<std::string, double> bytes_;  // resident bytes by mapping name
};

}  // namespace support
