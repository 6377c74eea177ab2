#pragma once
// The sprites drawing this frame, counted by what they belong to: the pooled
// copy above them (its pool's template, "DeathEffect"), or else their root
// object. Printed as one line, the biggest kinds first.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "pooling/Pooler.h"

namespace Tavrin::Bench {

inline const std::string& SpriteKind(const Engine::SpriteRenderer& sprite) {
  const Engine::Transform* at = &sprite.transform();
  for (; at->parent(); at = at->parent())
    if (at->gameObject().GetComponent<Cistern::Pooler>()) break;
  return at->gameObject().name();
}

inline void PrintLiveSpritesByKind(int shown = 10) {
  std::vector<std::pair<std::string, int>> kinds;
  for (const Engine::SpriteRenderer* sprite : Engine::SpriteRenderer::Live()) {
    const std::string& kind = SpriteKind(*sprite);
    auto it = std::find_if(kinds.begin(), kinds.end(), [&](const auto& k) { return k.first == kind; });
    if (it == kinds.end()) kinds.emplace_back(kind, 1);
    else ++it->second;
  }
  std::sort(kinds.begin(), kinds.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  std::printf("  sprites live (%zu):", Engine::SpriteRenderer::Live().size());
  for (size_t i = 0; i < kinds.size() && i < static_cast<size_t>(shown); ++i)
    std::printf(" %s %d%s", kinds[i].first.c_str(), kinds[i].second, i + 1 < kinds.size() ? "," : "");
  std::printf("\n");
}

}  // namespace Tavrin::Bench
