/*
 * Shows or hides a page by switching its whole object.
 */
#include "screens/TabContent.h"

#include "engine/core/SceneObject.h"
#include "screens/TabController.h"

namespace Tavrin {

void TabContent::Show(bool isShow) { gameObject().SetActive(isShow); }

}  // namespace Tavrin
