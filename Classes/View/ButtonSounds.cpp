/*
 * Looks each sound up in the resource list at the moment it plays.
 */
#include "View/ButtonSounds.h"

#include "Helper/AudioPlayer.h"
#include "Preferences/ResourceList.h"

void playClick() { playSound(ResourceList::getInstance()->buttonClick()); }

void playDisabledClick() { playSound(ResourceList::getInstance()->buttonClickDisabled()); }
