#pragma once
// The Winsock headers, for the socket files that are built on Windows.
#include <winsock2.h>
#include <ws2tcpip.h>
