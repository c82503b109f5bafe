#pragma once
// Relays the channel to the launcher's standard output until the launcher
// may return: the GUI program ended, or it released the launcher. In both
// cases what it wrote before is relayed whole, read without waiting from
// the pipe's buffer; nothing written after a release is.
//
// A writer that connects late is waited for, and a child that ends without
// ever connecting ends the relay too. Output that can no longer be written
// (a closed pipe, a full disk) is dropped while the channel is still read,
// so the GUI program never stalls on a launcher whose reader went away.

#include <string>
#include <vector>

#include "launcher/MvChannelDecoder.h"

MV_NAMESPACE_BEGIN

enum class MvRelayEnd
{
    ChildEnded,  // the GUI program ended (or its end could not be watched)
    Released     // the GUI program signalled the event and goes on running
};

class MvLauncherRelay
{
public:
    MvLauncherRelay(MvChannelDecoder& decoder, int output) : m_decoder(decoder), m_output(output) {}

    // pipe and event: the channel's read ends (non-blocking); ended: readable
    // when the child has ended.
    MvRelayEnd Run(int pipe, int event, int ended);

    // Some output could not be written and was dropped.
    bool OutputFailed() const { return m_outputFailed; }

private:
    MvRelayEnd Watch(int pipe, int event, int ended);
    // Reads one piece of the pipe; false at its end (closed or broken).
    bool ReadPipe(int pipe);
    // Reads what the pipe holds now, without waiting.
    void Drain(int pipe);
    void Relay(const unsigned char* data, size_t size);
    void Write(const std::string& text);

    MvChannelDecoder& m_decoder;
    int m_output;
    bool m_outputFailed = false;
    std::vector<unsigned char> m_buffer;
    std::string m_text;
};

MV_NAMESPACE_END
