/*
 * Only forwards the parent; votes and painting are handled by the base class.
 */
#include "test_5star_144.h"

test_5star_144::test_5star_144(QWidget *parent) : test1_5star_154(parent) {}
