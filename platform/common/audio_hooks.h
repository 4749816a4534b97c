// What each backend adds to the shared mixer: where a start is recorded, whether a device
// is wanted, which driver SDL should pick. The game's backend does nothing here.
#pragma once

void RecordTrack(const char* path);  // null: the track stopped
void RecordEffect(const char* path);
void RecordMedia(const char* path);  // null: the media stopped
bool NoDeviceWanted();
void ChooseAudioDriver();
