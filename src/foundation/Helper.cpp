/*
 * Gathers stateless helpers for numbers, animation states, camera fitting, transforms and scene
 * changes. Those that take a pointer check it first and return early or give a fallback, so
 * callers may pass null. Some build on each other: MaxUpgradeValue sums UpgradeForm, PlayAnim asks
 * IsAnimCanPlayState, and ReloadScene passes the active scene's name to LoadScene, which goes
 * either straight to the scene manager or through the ScreenFader.
 */
#include "foundation/Helper.h"

#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "flow/ScreenFader.h"
#include "foundation/NumberText.h"

namespace Tavrin::Plumeward {

using Engine::Animator;
using Engine::Vec2;
using Engine::Vec3;

float Helper::UpgradeForm(int level, float factor) { return static_cast<float>(level) / factor * 0.5f; }

float Helper::MaxUpgradeValue(float factor, float oldValue, float upValueRate, int level, bool isPercent) {
  // Level 0 contributes nothing, so the first upgrade leaves the value unchanged. With factor 5,
  // oldValue 10, upValueRate 2 and level 3 the steps are 0, 0.2 and 0.4, giving 10.6, or 10.006
  // when isPercent.
  float value = oldValue;
  for (int k = 0; k < level; ++k) {
    float step = UpgradeForm(k, factor) * upValueRate;
    value += isPercent ? step / 100.0f : step;
  }
  return value;
}

std::string Helper::BigCurrencyFormat(double amount) {
  std::string text = NumberText::Shortest(amount);
  // The length of the text picks the unit, so 1234 stays as it is, while 12345 and -1234 both have
  // 5 characters and go to thousands. The longer length must be tested first, since it also passes
  // the second test.
  if (text.size() >= 7) return NumberText::Scaled(amount, 6, 2, "M");
  if (text.size() >= 5) return NumberText::Scaled(amount, 3, 2, "K");
  return text;
}

bool Helper::IsAnimStateActive(const Animator* anim, std::string_view stateName, int layerIndex) {
  if (!anim || !anim->runtimeAnimatorController()) return true;
  return anim->IsInState(layerIndex, stateName);
}

bool Helper::IsAnimCanPlayState(const Animator* anim, std::string_view stateName, int layerIndex) {
  return anim && anim->runtimeAnimatorController() && !anim->IsInState(layerIndex, stateName) &&
         anim->HasState(layerIndex, stateName);
}

void Helper::PlayAnim(Animator* anim, std::string_view stateName, int layerIndex) {
  if (IsAnimCanPlayState(anim, stateName, layerIndex)) anim->Play(stateName, layerIndex);
}

const Engine::AnimationClip* Helper::GetClip(const Animator* anim, std::string_view stateName) {
  const Engine::AnimatorController* controller = anim ? anim->runtimeAnimatorController() : nullptr;
  return controller ? controller->FindClip(stateName) : nullptr;
}

Vec2 Helper::Get2DCamSize() {
  const Engine::Camera* cam = Engine::Camera::main();
  if (!cam) return {};
  // orthographicSize is half the visible height: 5 with an aspect of 1.6 gives 16 by 10.
  return {2 * cam->aspect() * cam->orthographicSize, 2 * cam->orthographicSize};
}

void Helper::FitSpriteToScreen(Engine::SpriteRenderer* spriteRenderer, bool resetScale, bool fitX, bool fixY,
                               float offsetX, float offsetY) {
  if (!spriteRenderer) return;
  Engine::Transform& t = spriteRenderer->transform();
  if (resetScale) t.SetLocalScale(Vec3::One());

  const std::string& name = spriteRenderer->gameObject().name();
  const Engine::Camera* cam = Engine::Camera::main();
  const Engine::Sprite* sprite = spriteRenderer->sprite();
  if (!cam) return Engine::Log::Warning("FitSpriteToScreen: no main camera to fit '", name, "' to");
  if (Engine::Screen::width() <= 0 || Engine::Screen::height() <= 0)
    return Engine::Log::Warning("FitSpriteToScreen: the screen has no size to fit '", name, "' to");
  Vec2 spriteSize = sprite ? sprite->WorldSize() : Vec2{};
  if (spriteSize.x == 0 || spriteSize.y == 0)
    return Engine::Log::Warning("FitSpriteToScreen: '", name, "' has no sprite with a size");

  const double worldHeight = cam->orthographicSize * 2.0;
  const double screenWidth = Engine::Screen::width(), screenHeight = Engine::Screen::height();
  Vec3 scale = t.localScale();
  if (fitX) {
    // The old x scale is replaced, not multiplied. With orthographicSize 5 on a 1920 by 1080
    // screen the view is about 17.78 wide, so a sprite 4 wide gets a scale of about 4.44 before
    // the offset.
    scale.x = static_cast<float>(worldHeight / screenHeight * screenWidth / spriteSize.x + offsetX);
    scale.y = scale.y + offsetY;
  }
  if (fixY) {
    scale.x = scale.x + offsetX;
    // After fitX this overwrites the y scale, so the offsetY added there is lost and counts once.
    scale.y = static_cast<float>(worldHeight / spriteSize.y + offsetY);
  }
  t.SetLocalScale(scale);
}

void Helper::RotateFollowDirection(Vec3 start, Vec3 end, Engine::Transform* transform) {
  if (!transform) return;
  Vec3 direction = (end - start).Normalized();
  transform->SetRotationZ(std::atan2(direction.y, direction.x) * Engine::kRadToDeg);
}

void Helper::ClearChilds(Engine::Transform* root) {
  if (!root) return;
  // Off at once: a list rebuilt in the same frame must not see or hear its old
  // entries, which would otherwise live on, enabled, until the frame ends.
  const std::vector<Engine::Transform*> children = root->children();
  // The loop walks a copy, so it does not depend on what these calls do to root's own child list.
  for (Engine::Transform* child : children) {
    child->gameObject().SetActive(false);
    Engine::Destroy(&child->gameObject());
  }
}

void Helper::AssignToRoot(Engine::Transform* root, Engine::Transform* obj, Vec3 pos, Vec3 scale, bool isChange) {
  if (!obj) return;
  obj->SetParent(root, isChange);
  // Must follow SetParent, because a local position is relative to the new parent. With isChange,
  // pos therefore replaces the kept position, while the kept rotation and scale remain.
  obj->SetLocalPosition(pos);
  if (isChange) return;
  obj->SetLocalScale(scale);
  obj->SetLocalEulerAngles({});
}

void Helper::OpenStore() {}

void Helper::LoadScene(std::string_view sceneName, bool useScreenFader) {
  if (!useScreenFader) {
    Engine::SceneManager::Current().LoadScene(sceneName);
    return;
  }
  if (ScreenFader* fader = ScreenFader::Ins()) fader->GotoScene(sceneName);
}

void Helper::ReloadScene(bool useScreenFader) {
  LoadScene(Engine::SceneManager::Current().GetActiveScene().name, useScreenFader);
}

}  // namespace Tavrin::Plumeward
