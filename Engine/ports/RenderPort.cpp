#include "Engine/ports/RenderPort.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Ports alive now. A host has one or two, so a plain list is the quickest lookup.
std::vector<RenderPort*>& livePorts() {
    static std::vector<RenderPort*> ports;
    return ports;
}

uint64_t nextSerial = 1;

}  // namespace

RenderPort::RenderPort() : serial_(nextSerial++) { livePorts().push_back(this); }

RenderPort::~RenderPort() { std::erase(livePorts(), this); }

RenderPort* RenderPort::findLive(uint64_t serial) {
    auto& ports = livePorts();
    auto it = std::find_if(ports.begin(), ports.end(), [serial](RenderPort* p) { return p->serial() == serial; });
    return it == ports.end() ? nullptr : *it;
}

}  // namespace engine
