#include "engine/core/TemplateRegistry.h"

namespace engine {

void TemplateRegistry::Register(const std::string& path, Builder build) { builders_[path] = std::move(build); }

bool TemplateRegistry::Has(const std::string& path) const { return builders_.count(path) > 0; }

const TemplateRegistry::Builder* TemplateRegistry::Find(const std::string& path) const {
    auto it = builders_.find(path);
    return it == builders_.end() ? nullptr : &it->second;
}

std::vector<std::string> TemplateRegistry::Paths() const {
    std::vector<std::string> out;
    for (auto& [path, b] : builders_) out.push_back(path);
    return out;
}

}  // namespace engine
