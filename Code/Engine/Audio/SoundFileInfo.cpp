/*
 * Works out a playing time from a few header fields. Length picks the parser by the file's first
 * four bytes, not by its name, and each parser then seeks to where it needs to read. Numbers are
 * stored low byte first in both formats and are put together byte by byte, so the result does not
 * depend on the machine's byte order.
 */
#include "Engine/Audio/SoundFileInfo.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace Engine::Audio {

namespace {

uint32_t U32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

double WavLength(std::ifstream& in) {
    unsigned char header[12];
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(header), 12) || std::memcmp(header + 8, "WAVE", 4) != 0) return -1;
    uint32_t byteRate = 0;
    for (;;) {
        unsigned char chunk[8];
        if (!in.read(reinterpret_cast<char*>(chunk), 8)) return -1;
        const uint32_t size = U32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return -1;
            byteRate = U32(fmt + 8);
            // Skips the rest of the chunk plus the pad byte that follows an odd size: 18 skips 2,
            // 17 skips 1 + 1.
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // 176400 data bytes at 88200 bytes per second give 2 seconds. If no format chunk came
            // first, byteRate is still 0 and the length is unknown.
            return byteRate ? static_cast<double>(size) / byteRate : -1;
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
        }
    }
}

double OggLength(std::ifstream& in) {
    // The first page holds the Vorbis identification header with the sample rate; the last
    // page's granule position is the number of samples in the stream.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 64) return -1;
    std::vector<unsigned char> head(static_cast<size_t>(std::min<std::streamoff>(size, 4096)));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    uint32_t rate = 0;
    for (size_t i = 0; i + 16 < head.size(); ++i)
        if (head[i] == 1 && std::memcmp(&head[i + 1], "vorbis", 6) == 0) {
            rate = U32(&head[i + 12]);
            break;
        }
    if (!rate) return -1;
    // An Ogg page is at most 65307 bytes, so the last 65536 reach back to the start of the final
    // one.
    const std::streamoff tailSize = std::min<std::streamoff>(size, 65536);
    std::vector<unsigned char> tail(static_cast<size_t>(tailSize));
    in.seekg(size - tailSize);
    in.read(reinterpret_cast<char*>(tail.data()), static_cast<std::streamsize>(tail.size()));
    // Searches backwards, so the first match is the last page. Starting 14 bytes before the end
    // keeps the granule, bytes 6 to 13 of the page, inside the buffer; the size check above keeps
    // the subtraction from wrapping.
    for (size_t i = tail.size() - 14; i-- > 0;)
        if (std::memcmp(&tail[i], "OggS", 4) == 0) {
            uint64_t granule = 0;
            for (int b = 7; b >= 0; --b) granule = (granule << 8) | tail[i + 6 + static_cast<size_t>(b)];
            return static_cast<double>(granule) / rate;
        }
    return -1;
}

}  // namespace

double SoundFileInfo::Length(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return -1;
    char magic[4];
    if (!in.read(magic, 4)) return -1;
    if (std::memcmp(magic, "RIFF", 4) == 0) return WavLength(in);
    if (std::memcmp(magic, "OggS", 4) == 0) return OggLength(in);
    return -1;
}

}  // namespace Engine::Audio
