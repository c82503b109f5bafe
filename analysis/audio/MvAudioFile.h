#pragma once
// An audio file read or written through libsndfile: its interleaved samples
// in one of five layouts, with the format that describes them.
//
//   bits  format  element
//   16    0       int16
//   24    0       int32 (the reader widens 24-bit samples)
//   32    0       int32 (also the lossy codecs)
//   32    1       float, -1..1
//   64    1       double, -1..1
//
// A path whose extension is "raw" (any case) is headerless 16-bit signed
// mono 16000 Hz PCM.

#include <cstdint>

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvAudio;

class MvAudioFile
{
public:
    MvAudioFile();
    explicit MvAudioFile(const MvString& path);
    // 16-bit mono 16000 Hz copy of the audio's samples; empty for null.
    explicit MvAudioFile(const MvAudio* audio);
    virtual ~MvAudioFile();
    MvAudioFile(const MvAudioFile&) = delete;
    MvAudioFile& operator=(const MvAudioFile&) = delete;

    const MvString& GetPath() const { return m_path; }
    bool IsLoaded() const { return m_loaded; }
    int GetBitsPerSample() const { return m_bitsPerSample; }
    int GetSampleRate() const { return m_sampleRate; }
    int GetNumChannels() const { return m_numChannels; }
    int GetNumFrames() const { return m_numFrames; }
    int GetSampleFormat() const { return m_sampleFormat; }
    const uint8_t* GetData() const { return m_data; }

    void SetBitsPerSample(int bits) { m_bitsPerSample = bits; }
    void SetSampleRate(int rate) { m_sampleRate = rate; }
    void SetNumChannels(int channels) { m_numChannels = channels; }
    void SetNumFrames(int frames) { m_numFrames = frames; }
    // Takes ownership of an array made with new uint8_t[] (the old one is freed).
    void SetData(uint8_t* data);

    // Reads the file named by the path. False when it does not open or is no
    // regular file (silently), or after an error message for an unsupported
    // encoding, a rate below 16000 Hz, data too large for 32-bit sizes, or a
    // file that ends before the frames its header declares.
    bool Load();
    // Writes 16-bit data as RAW (16000 Hz mono only), WAV or AIFF, chosen by
    // the extension of path. The previous file is replaced only by a
    // complete new one (MvAtomicFileWriter). systemError, when given,
    // receives the system's error number of a failed write (0 for none).
    bool Save(const MvString& path, int* systemError = nullptr);

    // Bytes of data the members describe; 0 when they describe none or more
    // than 32 bits can count.
    uint32_t GetDataSize() const;

private:
    void FreeData();

    MvString m_path;
    bool m_loaded;
    int m_bitsPerSample;
    int m_sampleRate;
    int m_numChannels;
    int m_numFrames;
    int m_sampleFormat;
    uint8_t* m_data;
};

// The lower-cased part of a path after its last '.', the whole path without one.
MvString MvAudioFileGetExtension(const MvString& path);

// Seconds of audio in the file without loading it; 0 when it does not open
// or is no regular file.
double MvAudioFileGetDuration(const MvString& path);

MV_NAMESPACE_END
