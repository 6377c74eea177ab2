/*
 * Mirrors the auto-spawner on the HUD: Bind subscribes two callbacks to its events, those
 * callbacks alone update the images, and OnDestroy unsubscribes them.
 */
#include "board/AutoSpawnGunBtn.h"

#include "board/AutoSpawnGun.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiImage.h"

namespace Tavrin::Plumeward {

void AutoSpawnGunBtn::Bind(AutoSpawnGun& spawner) {
  // Leaves any earlier spawner first, so binding twice does not deliver each event twice.
  OnDestroy();
  m_spawner = &spawner;
  spawner.OnUpdateUI.Add({this, &AutoSpawnGunBtn::UpdateUI});
  spawner.OnCooldown.Add({this, &AutoSpawnGunBtn::UpdateCooldown});
}

void AutoSpawnGunBtn::OnDestroy() {
  AutoSpawnGun* spawner = m_spawner.Get();
  if (!spawner) return;
  // Remove is given the same object and method pairs as Add in Bind; keep the two lists in step.
  spawner->OnUpdateUI.Remove({this, &AutoSpawnGunBtn::UpdateUI});
  spawner->OnCooldown.Remove({this, &AutoSpawnGunBtn::UpdateCooldown});
  m_spawner.Reset();
}

void AutoSpawnGunBtn::UpdateUI(bool isActive, std::string_view iconName) {
  if (Engine::UiImage* image = background.Get()) image->SetSprite(isActive ? activeSprite : inactiveSprite);
  if (Engine::UiImage* image = cooldownImage.Get()) image->gameObject().SetActive(isActive);
  Engine::UiImage* preview = previewIcon.Get();
  if (!preview || iconName.empty() || !findIcon) return;
  if (SpriteRef icon = findIcon(iconName)) {
    preview->SetSprite(std::move(icon));
    preview->gameObject().SetActive(true);
  }
}

void AutoSpawnGunBtn::UpdateCooldown(float progress) {
  if (Engine::UiImage* image = cooldownImage.Get()) image->SetFillAmount(progress);
}

}  // namespace Tavrin::Plumeward
