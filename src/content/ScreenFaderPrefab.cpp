/*
 * Supplies the prefab of the dark curtain that hides the screen while scenes change. An animator
 * moves between idle, fading out, covered and fading in, and both the curtain and the fader
 * component work with that one animator and one image. The animator and image must therefore exist
 * before either component is linked. Prefab and controller are function-local statics, made once
 * and shared afterwards.
 */
#include "content/ScreenFaderPrefab.h"

#include <memory>

#include "engine/render/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "flow/FaderCurtain.h"
#include "flow/ScreenFader.h"

namespace Tavrin::Plumeward {
namespace {

using namespace Engine;

constexpr int kFaderCanvasOrder = 1000;  // over every screen and dialog
// A touch shorter than the fader's wait, so the screen is fully covered by the
// time the scene loads.
constexpr float kFadeClip = ScreenFader::DURATION - 0.03f;

std::shared_ptr<const AnimatorController> FaderController() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->name = "ScreenFader";
    c->animationClips = {{"fade_out", kFadeClip, false, {}, {}}, {"fade_in", kFadeClip, false, {}, {}}};
    AnimatorLayer layer;
    // Each fade state names the state that follows its clip: fading out leads to covered, fading
    // in back to idle. The covered state's name comes from ScreenFader and the others from
    // FaderCurtain, so the strings can't drift apart from the classes that use them.
    layer.states = {
        {FaderCurtain::kIdleState, "", 1, ""},
        {FaderCurtain::kFadingOutState, "fade_out", 1, std::string(ScreenFader::kCoveredState)},
        {std::string(ScreenFader::kCoveredState), "", 1, ""},
        {FaderCurtain::kFadingInState, "fade_in", 1, FaderCurtain::kIdleState},
    };
    layer.transitions = {{"fade_out", "", FaderCurtain::kFadingOutState},
                         {"fade_in", "", FaderCurtain::kFadingInState}};
    c->layers.push_back(std::move(layer));
    return c;
  }();
  return controller;
}

}  // namespace

const Prefab& ScreenFaderPrefab() {
  static const Prefab prefab("ScreenFader", [](SceneObject& root) {
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>()->sortingOrder = kFaderCanvasOrder;
    RectTransform* curtainRect = RectTransform::Create("Curtain", &root.transform());
    curtainRect->Stretch();
    auto* image = curtainRect->gameObject().AddComponent<UiImage>();
    image->SetColor(Color::Hex(0x0B1220, 0));
    // Starts both transparent and disabled, so an idle curtain neither draws nor catches presses.
    image->SetEnabled(false);
    auto* anim = root.AddComponent<Animator>();
    anim->SetController(FaderController());
    auto* curtain = root.AddComponent<FaderCurtain>();
    curtain->animator = anim;
    curtain->image = image;
    auto* fader = root.AddComponent<ScreenFader>();
    fader->m_animator = anim;
    fader->m_blocker = image;
  });
  return prefab;
}

}  // namespace Tavrin::Plumeward
