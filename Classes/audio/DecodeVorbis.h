#pragma once

#include "audio/DataReader.h"
#include "audio/ProgressHandler.h"
#include "audio/TArray.h"

#include <ogg/ogg.h>

#include <cstdint>

namespace orbit {

/// Appends the 16-bit PCM of every logical stream of an Ogg Vorbis file to `out`, as far as `out` has room.
/// `handler` (may be null) follows the bytes read and gets (0, 0, 0) at the end. A fault is written to the error
/// output and ends the decoding without that last call; what was appended stays.
void DecodeVorbis(const char* data, long length, TArray<signed char>* out, ProgressHandler handler);

/// Moves the reader's next piece into the sync layer and returns its size.
int bufferdata(ogg_sync_state* sync, DataReader* reader);

/// Truncates toward zero and limits to ±32767. A magnitude of 512 or more, like NaN, is damage and gives 0.
std::int16_t toPcmSample(float sample);

}  // namespace orbit
