/*
 * Compresses interleaved samples to Ogg Vorbis in memory. EncodeOggVorbis checks the input, then
 * calls Start once, Write for each run of frames, and Write with a count of 0 to finish. Inside
 * VorbisEncoder, samples become analysis blocks, blocks become packets and packets become pages,
 * which are appended to the output string. The order of calls matters, since Start sets up the
 * states Write uses and puts the headers ahead of the audio.
 */
#include "tools/soundgen/ogg_encoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace soundgen {
namespace {

// Frames handed over per Write call. This is not the codec's block size, which libvorbis picks
// itself.
constexpr size_t kBlockFrames = 1024;

// The encoder's state, released in reverse order of creation.
class VorbisEncoder {
 public:
  VorbisEncoder() {
    vorbis_info_init(&info_);
    vorbis_comment_init(&comment_);
  }
  ~VorbisEncoder() {
    // The stream, block and analysis states exist only after a successful Start; clearing them
    // otherwise would work on uninitialised memory.
    if (started_) {
      ogg_stream_clear(&stream_);
      vorbis_block_clear(&block_);
      vorbis_dsp_clear(&dsp_);
    }
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }
  // A copy would release the same library memory twice, and its dsp_ would still point at the
  // info_ of the original.
  VorbisEncoder(const VorbisEncoder&) = delete;
  VorbisEncoder& operator=(const VorbisEncoder&) = delete;

  bool Start(int channels, int rate, float quality, std::string& out) {
    // A refusal returns before the other states are set up and before anything is written to out.
    if (vorbis_encode_init_vbr(&info_, channels, rate, quality) != 0) return false;
    vorbis_comment_add_tag(&comment_, "ENCODER", "soundgen");
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    // A fixed serial number keeps the output the same on every build.
    ogg_stream_init(&stream_, 0x5A4F52);
    started_ = true;
    // A decoder expects these three packets in exactly this order before any audio.
    ogg_packet id, comments, codebooks;
    vorbis_analysis_headerout(&dsp_, &comment_, &id, &comments, &codebooks);
    ogg_stream_packetin(&stream_, &id);
    ogg_stream_packetin(&stream_, &comments);
    ogg_stream_packetin(&stream_, &codebooks);
    // The headers end on a page of their own, as the format requires.
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0) Append(page, out);
    return true;
  }

  // Hands frames [first, first + count) to the encoder; count 0 ends the stream.
  void Write(const std::vector<int16_t>& samples, int channels, size_t first, size_t count,
             std::string& out) {
    if (count > 0) {
      // One float array per channel, so the loop below also separates the interleaved samples.
      float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(count));
      for (size_t f = 0; f < count; ++f) {
        for (int c = 0; c < channels; ++c) {
          // For stereo, frame 5 of channel 1 comes from samples[11]. Dividing by 32768 maps -32768
          // to -1.0 and 32767 to just under 1.0.
          buffer[c][f] = samples[(first + f) * static_cast<size_t>(channels) +
                                 static_cast<size_t>(c)] / 32768.0f;
        }
      }
    }
    // A count of 0 tells libvorbis that the input has ended, so this call must run even when no
    // buffer was filled.
    vorbis_analysis_wrote(&dsp_, static_cast<int>(count));
    Drain(out);
  }

 private:
  void Drain(std::string& out) {
    // The library gathers samples until a block is full, so one Write may yield no blocks or
    // several.
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      // No packet is taken here, because the bitrate calls below deliver them.
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
        ogg_stream_packetin(&stream_, &packet);
        // The last packet carries the end-of-stream mark, which makes
        // pageout hand over the final, partly filled page too.
        ogg_page page;
        while (ogg_stream_pageout(&stream_, &page) != 0) Append(page, out);
      }
    }
  }

  static void Append(const ogg_page& page, std::string& out) {
    // The page only points into the stream's own buffers, which later calls may reuse, so its
    // bytes are copied at once, header before body.
    out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
  }

  vorbis_info info_;
  vorbis_comment comment_;
  vorbis_dsp_state dsp_;
  vorbis_block block_;
  ogg_stream_state stream_;
  bool started_ = false;
};

}  // namespace

bool EncodeOggVorbis(const std::vector<int16_t>& samples, int channels, int rate, float quality,
                     std::string& out, std::string& error) {
  out.clear();
  // Testing channels first avoids a remainder by zero. Three stereo samples fail; an empty vector
  // passes and gives a stream without audio.
  if (channels < 1 || samples.size() % static_cast<size_t>(channels) != 0) {
    error = "the samples do not fill whole frames";
    return false;
  }
  VorbisEncoder encoder;
  if (!encoder.Start(channels, rate, quality, out)) {
    error = "the Vorbis encoder refuses " + std::to_string(channels) + " channels at " +
            std::to_string(rate) + " Hz";
    return false;
  }
  const size_t frames = samples.size() / static_cast<size_t>(channels);
  // The last run may be short: 2500 frames go in as 1024, 1024 and 452.
  for (size_t first = 0; first < frames; first += kBlockFrames) {
    encoder.Write(samples, channels, first, std::min(kBlockFrames, frames - first), out);
  }
  // Brings out the samples the library still holds; without it the end of the sound would be
  // missing.
  encoder.Write(samples, channels, frames, 0, out);
  return true;
}

}  // namespace soundgen
