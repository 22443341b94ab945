#pragma once

namespace engine {

/// Sound, haptics, translations and the network: their types for content and their steps of the frame.
void RegisterAudio();

}  // namespace engine
