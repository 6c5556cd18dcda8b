"""Functional knowledge: liquid_food."""

TECHNICAL = {}

PLAIN = {}
