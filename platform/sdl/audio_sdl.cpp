// The game's hooks of the shared mixer: nothing is recorded, SDL picks the driver.
#include "platform/common/audio_hooks.h"

void RecordTrack(const char*) {}
void RecordEffect(const char*) {}
void RecordMedia(const char*) {}
bool NoDeviceWanted() {
    return false;
}
void ChooseAudioDriver() {}
