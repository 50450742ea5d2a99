/*
 * Maps design coordinates to engine coordinates through the shared isHd and offset. These are read
 * at the time of each call, so changing them does not move nodes already placed.
 */
#include "Framework/DeviceConfig.h"

#include "engine/scene/Node.h"

int DeviceConfig::isHd = 1;
float DeviceConfig::offset = 0;
engine::Size DeviceConfig::winSize;
float DeviceConfig::rightEdge = 0;

void DeviceConfig::setPosition(float x, float y, engine::Node* node)
{
    if (!node) return;
    if (isHd == 1)
        node->setPosition(x, y + offset);
    else
        node->setPosition(x / 2, y / 2 + offset);
}

void DeviceConfig::setPositionRetain(float x, float y, engine::Node* node)
{
    if (!node) return;
    setPosition(x, y, node);
    node->retain();
}

void DeviceConfig::setPositionY(float y, engine::Node* node)
{
    if (node) node->setPosition(node->getPositionX(), offset + y);
}

float DeviceConfig::relativePixel(float v) { return isHd == 1 ? v : v / 2; }
float DeviceConfig::getXPos(float x) { return relativePixel(x); }
float DeviceConfig::getYPos(float y) { return isHd == 1 ? offset + y : y / 2 + offset; }
void DeviceConfig::setOffset(float v) { offset = v; }
int DeviceConfig::getTTFSize(int n) { return isHd == 1 ? 2 * n : n; }
