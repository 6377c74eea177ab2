/*
 * Drives an image's fill towards a given progress and, with a root set, follows the root's
 * rotation about z.
 */
#include "screens/ImageFilled.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "screens/TweenUltis.h"

namespace Tavrin {

Engine::UiImage* ImageFilled::filledImage() const { return m_filledImg.Get(); }

void ImageFilled::SetFilledImage(Engine::UiImage* image) { m_filledImg = image; }

void ImageFilled::UpdateValue(float progress, bool isReverse) {
  Engine::UiImage* image = m_filledImg.Get();
  if (!image) return;
  if (isReverse) progress = 1 - progress;
  // Stored after the reversal: 0.3 with isReverse gives 0.7 here and in the image, and
  // fillAmount() returns 0.7 at once, before the glide ends.
  m_fillAmount = progress;
  TweenUltis::FillAmountAnim(image, progress, kFillTime);
}

void ImageFilled::Show(bool isShow) { gameObject().SetActive(isShow); }

void ImageFilled::Update() {
  if (Engine::SceneObject* root = m_root.Get())
    transform().SetLocalEulerAngles({0, 0, root->transform().rotationZ()});
}

}  // namespace Tavrin
