/*
 * Turns one stored integer preference into the hide flags of the object that carries the lists.
 * OnEnable applies them, so SetShowSceneList alone leaves an already enabled object as it was.
 */
#include "devtools/qs_scene_list.h"

#include "engine/core/game_object.h"
#include "engine/platform/player_prefs.h"

namespace game {

using namespace engine;

// With no stored value the default 0 counts as hidden.
bool QS_SceneList::ShowSceneList() { return PlayerPrefs::GetInt(kShowPref, 0) == 1; }

void QS_SceneList::SetShowSceneList(bool show) { PlayerPrefs::SetInt(kShowPref, show ? 1 : 0); }

int QS_SceneList::SceneListHideFlags() { return ShowSceneList() ? kNoHide : kHideInHierarchy; }

void QS_SceneList::OnEnable() { gameObject()->hideFlags = SceneListHideFlags(); }

}  // namespace game
