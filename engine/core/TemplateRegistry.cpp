/*
 * Keeps builders, families and preparers in three maps, where registering a key again replaces its
 * earlier function. Has and Find share one search, so they agree on which paths exist. Prepare
 * looks for the exact path only and does not fall back to a family prefix.
 */
#include "engine/core/TemplateRegistry.h"

namespace engine {

void TemplateRegistry::Register(const std::string& path, Builder build) { builders_[path] = std::move(build); }

void TemplateRegistry::RegisterFamily(const std::string& prefix, FamilyBuilder build) {
    families_[prefix] = std::move(build);
}

void TemplateRegistry::RegisterPreparer(const std::string& path, Preparer prepare) {
    preparers_[path] = std::move(prepare);
}

void TemplateRegistry::Prepare(const std::string& path) const {
    if (auto it = preparers_.find(path); it != preparers_.end() && it->second) it->second();
}

bool TemplateRegistry::Has(const std::string& path) const { return Find(path).has_value(); }

std::optional<TemplateRegistry::Builder> TemplateRegistry::Find(const std::string& path) const {
    if (auto it = builders_.find(path); it != builders_.end()) return it->second;
    // The longest prefix that matches.
    const FamilyBuilder* best = nullptr;
    size_t bestLength = 0;
    for (auto& [prefix, build] : families_)
        if (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0 && prefix.size() >= bestLength) {
            best = &build;
            bestLength = prefix.size();
        }
    if (!best) return std::nullopt;
    // With the prefix "Map/Map", the path "Map/Map3" leaves "3"; the size test above means the
    // rest is not empty. The builder captures copies, so it stays usable if the family is
    // registered anew.
    std::string rest = path.substr(bestLength);
    FamilyBuilder family = *best;
    return Builder([family, rest](GameObject& root) { family(rest, root); });
}

std::vector<std::string> TemplateRegistry::Paths() const {
    std::vector<std::string> out;
    for (auto& [path, b] : builders_) out.push_back(path);
    return out;
}

}  // namespace engine
