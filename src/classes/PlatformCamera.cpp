/*
 * Defines the camera interface's destructor out of line, in one place.
 */
#include "PlatformCamera.h"

PlatformCamera::~PlatformCamera() = default;
