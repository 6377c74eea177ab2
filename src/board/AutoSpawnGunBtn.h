#pragma once
// The HUD button of the auto-spawner: its background tells on from off, the
// cooldown fill shows only while on, and the preview shows the icon of the gun
// last bought. Its two calls are bound to the auto-spawner's events (Bind).
// Missing images are skipped; the auto-spawner is held by handle.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace Tavrin::Engine {
class UiImage;
}

namespace Tavrin::Plumeward {

class AutoSpawnGun;

class AutoSpawnGunBtn : public Engine::Component {
 public:
  using SpriteRef = std::shared_ptr<const Engine::Sprite>;

  Engine::Ref<Engine::UiImage> background;
  Engine::Ref<Engine::UiImage> previewIcon;
  Engine::Ref<Engine::UiImage> cooldownImage;
  SpriteRef activeSprite;
  SpriteRef inactiveSprite;
  // Finds a gun's icon by the name its stat record gives (null for none).
  std::function<SpriteRef(std::string_view)> findIcon;

  // Listens to `spawner` from now until this button is destroyed.
  void Bind(AutoSpawnGun& spawner);
  void OnDestroy() override;

  // A missing icon (none given, or none found) leaves the previous one; a
  // found one shows the preview, which may start hidden.
  void UpdateUI(bool isActive, std::string_view iconName);
  void UpdateCooldown(float progress);

 private:
  Engine::Ref<AutoSpawnGun> m_spawner;
};

}  // namespace Tavrin::Plumeward
