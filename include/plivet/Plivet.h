#pragma once

// Everything a host compiles against.
#include <plivet/AlbumSelectionListener.h>
#include <plivet/ApiSettings.h>
#include <plivet/BinaryMessenger.h>
#include <plivet/Entry.h>
#include <plivet/Export.h>
#include <plivet/HostBridge.h>
#include <plivet/HostEnvironment.h>
#include <plivet/Lifecycle.h>
#include <plivet/OpenPageError.h>
#include <plivet/Pages.h>
#include <plivet/Params.h>
#include <plivet/JsonAbi.h>
#include <plivet/Platform.h>
#include <plivet/QtHostBridge.h>
#include <plivet/QtPages.h>
#include <plivet/Session.h>
#include <plivet/Version.h>
