// A shared base: its own rule, below the units kept apart.
#pragma once
