#include "object_random.h"

ObjectRandom& objectRandom()
{
    static ObjectRandom generator;
    return generator;
}
