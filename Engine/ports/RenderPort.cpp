#include "Engine/ports/RenderPort.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Ports alive now. A host has one or two, so a plain list is the quickest lookup. It is never destroyed, so
// textures freed as the process ends can still ask it.
std::vector<RenderPort*>& livePorts() {
    static auto* ports = new std::vector<RenderPort*>();
    return *ports;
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
